<?php
$x = 'echo lima foxtrot lima gamma juliet lima golf alpha india';
$x .= 'lima juliet india india delta juliet foxtrot india beta hotel lima';
$x .= 'india juliet echo';
$x .= 'golf lima kilo juliet foxtrot juliet hotel kilo golf india delta';
$x .= 'delta lima echo echo lima delta golf golf kilo hotel india';
$x .= 'gamma echo gamma hotel delta india alpha';
$x .= 'beta echo india delta hotel beta alpha hotel juliet alpha';
$x .= 'echo alpha delta kilo lima';
$x .= 'alpha golf beta delta delta india alpha golf';
$x .= 'gamma hotel juliet alpha delta beta gamma alpha gamma echo';
$x .= 'echo kilo delta foxtrot alpha kilo gamma gamma delta hotel foxtrot';
echo strlen($x);
