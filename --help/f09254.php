<?php
$x = 'hotel foxtrot beta delta';
$x .= 'juliet gamma lima india beta alpha hotel juliet kilo';
$x .= 'kilo golf foxtrot india lima lima gamma foxtrot delta golf';
$x .= 'golf india alpha gamma kilo hotel foxtrot echo';
$x .= 'echo delta hotel hotel hotel delta foxtrot foxtrot golf';
$x .= 'alpha beta juliet india golf hotel hotel golf india';
$x .= 'india lima delta juliet kilo alpha golf foxtrot gamma beta hotel';
$x .= 'alpha delta india gamma golf echo beta delta delta';
$x .= 'golf beta foxtrot lima echo alpha beta delta delta';
$x .= 'beta india lima golf foxtrot';
$x .= 'lima hotel lima juliet hotel gamma hotel foxtrot india beta';
$x .= 'delta india foxtrot kilo alpha juliet';
$x .= 'golf delta lima alpha alpha india delta juliet golf hotel';
echo strlen($x);
