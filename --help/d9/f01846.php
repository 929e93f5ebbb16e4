<?php
$x = 'delta foxtrot golf hotel golf foxtrot lima golf india gamma lima';
$x .= 'foxtrot india golf alpha delta delta alpha gamma india hotel foxtrot lima';
$x .= 'juliet beta hotel alpha echo';
$x .= 'lima gamma hotel hotel delta kilo hotel foxtrot foxtrot';
$x .= 'delta hotel beta juliet gamma gamma delta golf alpha kilo';
$x .= 'kilo golf lima foxtrot delta golf gamma foxtrot lima';
$x .= 'golf beta alpha lima foxtrot lima alpha kilo lima';
$x .= 'hotel echo foxtrot lima gamma golf lima beta foxtrot alpha juliet';
$x .= 'echo beta delta kilo beta alpha lima delta alpha alpha foxtrot';
$x .= 'alpha echo lima hotel india golf kilo golf foxtrot';
$x .= 'kilo lima echo gamma hotel alpha golf echo';
$x .= 'kilo beta hotel hotel juliet delta india golf';
$x .= 'kilo alpha gamma echo foxtrot delta delta golf alpha';
$x .= 'juliet delta juliet foxtrot';
$x .= 'lima india alpha echo';
echo strlen($x);
