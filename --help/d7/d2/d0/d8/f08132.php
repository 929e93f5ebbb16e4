<?php
$x = 'lima lima alpha hotel gamma';
$x .= 'echo india india';
$x .= 'alpha gamma hotel kilo beta hotel';
$x .= 'hotel india foxtrot kilo';
$x .= 'alpha golf golf india alpha juliet juliet alpha golf india';
$x .= 'foxtrot gamma lima india';
$x .= 'delta hotel hotel';
$x .= 'echo lima alpha golf delta';
$x .= 'india gamma delta gamma foxtrot juliet delta golf golf lima foxtrot india';
$x .= 'beta india alpha';
$x .= 'juliet gamma foxtrot india kilo delta echo hotel';
$x .= 'india lima echo lima foxtrot beta india';
$x .= 'hotel delta foxtrot';
$x .= 'delta delta kilo gamma';
$x .= 'echo hotel golf foxtrot lima kilo kilo beta';
$x .= 'gamma echo echo delta beta golf beta delta gamma india india kilo';
$x .= 'india hotel delta juliet foxtrot beta beta';
echo strlen($x);
