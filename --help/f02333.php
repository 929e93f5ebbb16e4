<?php
$x = 'gamma juliet delta kilo hotel';
$x .= 'beta alpha gamma hotel gamma gamma delta echo hotel golf';
$x .= 'hotel juliet alpha alpha india';
$x .= 'alpha hotel alpha foxtrot echo';
$x .= 'kilo golf juliet foxtrot foxtrot lima india';
$x .= 'golf echo echo golf lima gamma india lima hotel india kilo';
$x .= 'kilo kilo india golf golf echo alpha';
$x .= 'delta beta juliet india india lima india gamma gamma kilo golf';
$x .= 'golf echo india juliet juliet echo india kilo golf';
$x .= 'lima india beta kilo india foxtrot golf';
$x .= 'juliet foxtrot gamma india foxtrot delta kilo delta beta lima juliet';
$x .= 'golf lima hotel beta foxtrot india lima';
$x .= 'foxtrot hotel hotel delta golf foxtrot india beta alpha beta india delta';
$x .= 'foxtrot echo india delta beta foxtrot juliet india echo hotel alpha';
$x .= 'lima delta foxtrot india golf hotel hotel alpha gamma beta beta';
echo strlen($x);
