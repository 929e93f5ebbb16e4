<?php
$x = 'hotel juliet gamma';
$x .= 'lima delta juliet kilo alpha golf delta india lima hotel golf hotel';
$x .= 'lima beta echo beta beta gamma india golf delta';
$x .= 'hotel hotel lima echo foxtrot golf juliet gamma golf echo alpha';
$x .= 'beta delta foxtrot juliet india foxtrot foxtrot delta alpha juliet golf';
$x .= 'lima gamma foxtrot';
$x .= 'foxtrot india alpha gamma delta echo foxtrot echo';
$x .= 'echo india beta juliet foxtrot';
$x .= 'juliet india kilo gamma';
$x .= 'gamma hotel kilo echo hotel delta lima gamma';
$x .= 'delta lima beta foxtrot kilo';
$x .= 'india india gamma';
$x .= 'juliet alpha golf beta foxtrot';
$x .= 'alpha hotel delta kilo kilo beta';
$x .= 'kilo hotel gamma echo hotel india golf india';
$x .= 'lima gamma delta kilo foxtrot hotel india';
$x .= 'echo beta kilo echo alpha alpha lima';
echo strlen($x);
