<?php
$x = 'juliet golf foxtrot golf gamma echo delta kilo echo india';
$x .= 'lima delta foxtrot lima gamma lima foxtrot alpha';
$x .= 'beta kilo beta delta juliet';
$x .= 'alpha alpha echo juliet golf beta golf';
$x .= 'alpha beta lima echo juliet lima lima delta';
$x .= 'delta gamma kilo lima gamma lima golf beta';
$x .= 'kilo alpha foxtrot india delta delta alpha kilo delta';
$x .= 'foxtrot india golf foxtrot india delta echo foxtrot';
$x .= 'india india india echo kilo golf foxtrot foxtrot';
$x .= 'hotel juliet golf india lima hotel delta alpha hotel';
echo strlen($x);
