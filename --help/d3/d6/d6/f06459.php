<?php
$x = 'india delta foxtrot lima hotel beta';
$x .= 'gamma gamma beta hotel lima juliet echo';
$x .= 'golf hotel delta alpha gamma';
$x .= 'hotel alpha hotel gamma beta golf hotel kilo';
$x .= 'juliet foxtrot golf india delta kilo beta alpha lima';
$x .= 'hotel juliet juliet gamma';
$x .= 'beta delta gamma juliet';
$x .= 'foxtrot echo lima echo golf echo foxtrot foxtrot kilo india kilo';
$x .= 'beta india juliet lima hotel echo juliet delta gamma';
$x .= 'delta foxtrot juliet hotel echo india lima gamma india';
$x .= 'echo hotel hotel foxtrot golf india india foxtrot echo';
$x .= 'gamma delta india golf lima foxtrot india kilo juliet foxtrot kilo india';
$x .= 'foxtrot golf hotel lima beta';
$x .= 'india echo foxtrot kilo juliet juliet beta foxtrot foxtrot';
$x .= 'delta beta foxtrot juliet juliet golf juliet';
$x .= 'juliet beta kilo lima india hotel foxtrot india delta gamma hotel echo';
echo strlen($x);
