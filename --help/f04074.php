<?php
$x = 'hotel juliet hotel delta echo alpha golf india india';
$x .= 'juliet golf india lima delta india delta';
$x .= 'golf foxtrot delta kilo golf beta';
$x .= 'lima lima alpha foxtrot delta hotel delta foxtrot delta lima';
$x .= 'delta lima echo hotel hotel lima echo juliet beta india hotel';
$x .= 'golf delta golf lima india';
$x .= 'juliet gamma india lima kilo juliet lima kilo juliet echo';
$x .= 'alpha gamma golf';
$x .= 'beta alpha alpha golf alpha';
$x .= 'delta india juliet hotel juliet lima';
echo strlen($x);
