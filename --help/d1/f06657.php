<?php
$x = 'echo echo echo gamma india delta juliet gamma juliet foxtrot india';
$x .= 'foxtrot echo echo kilo foxtrot delta beta kilo delta beta foxtrot';
$x .= 'gamma echo kilo gamma beta';
$x .= 'kilo echo beta foxtrot juliet gamma lima hotel alpha india lima lima';
$x .= 'alpha hotel kilo delta kilo lima echo india echo foxtrot india gamma';
$x .= 'delta delta alpha golf kilo golf golf echo juliet echo foxtrot';
$x .= 'delta kilo beta hotel delta beta beta india lima foxtrot india';
$x .= 'beta kilo beta hotel lima delta golf golf';
$x .= 'gamma beta alpha golf';
$x .= 'alpha echo echo foxtrot foxtrot foxtrot lima beta gamma india';
$x .= 'delta alpha hotel foxtrot';
echo strlen($x);
