<?php
$x = 'india lima foxtrot golf hotel alpha beta kilo';
$x .= 'echo india echo lima gamma alpha';
$x .= 'lima golf lima echo juliet gamma gamma juliet delta foxtrot delta golf';
$x .= 'golf golf alpha hotel foxtrot golf hotel india';
$x .= 'delta lima delta beta beta';
$x .= 'india kilo delta golf';
$x .= 'beta golf juliet juliet beta';
$x .= 'hotel foxtrot gamma golf';
$x .= 'foxtrot hotel delta foxtrot hotel foxtrot india echo';
$x .= 'juliet juliet alpha golf lima alpha kilo';
$x .= 'juliet golf india echo lima alpha lima india';
$x .= 'alpha foxtrot india india beta india foxtrot alpha foxtrot foxtrot golf alpha';
echo strlen($x);
