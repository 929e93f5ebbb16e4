<?php
$x = 'echo gamma kilo lima hotel kilo india echo golf india foxtrot';
$x .= 'alpha golf hotel juliet foxtrot india gamma echo hotel';
$x .= 'india delta delta alpha alpha';
$x .= 'kilo lima hotel alpha hotel lima lima';
$x .= 'foxtrot echo delta gamma echo beta alpha gamma india alpha';
$x .= 'echo india foxtrot lima echo kilo india lima';
$x .= 'golf beta alpha kilo golf juliet';
$x .= 'gamma hotel delta foxtrot hotel delta alpha foxtrot golf foxtrot';
$x .= 'delta india kilo juliet beta alpha foxtrot alpha golf';
$x .= 'lima beta beta kilo alpha hotel beta india';
$x .= 'juliet lima gamma kilo gamma';
echo strlen($x);
