<?php
$x = 'delta lima delta kilo hotel';
$x .= 'alpha golf hotel juliet kilo kilo golf';
$x .= 'kilo kilo india';
$x .= 'foxtrot golf foxtrot gamma golf echo foxtrot';
$x .= 'golf lima golf juliet kilo';
$x .= 'delta beta delta alpha juliet foxtrot foxtrot beta golf india juliet hotel';
$x .= 'delta echo echo gamma delta india kilo juliet kilo lima';
$x .= 'hotel gamma delta gamma foxtrot lima foxtrot gamma kilo india golf';
$x .= 'golf hotel beta alpha delta juliet lima hotel';
$x .= 'alpha foxtrot kilo hotel beta foxtrot foxtrot hotel gamma golf';
$x .= 'gamma beta delta kilo';
$x .= 'foxtrot alpha india gamma golf';
$x .= 'hotel kilo kilo gamma kilo echo';
$x .= 'india kilo gamma hotel golf india echo beta gamma gamma delta';
$x .= 'delta juliet alpha lima lima lima';
echo strlen($x);
