<?php
$x = 'echo juliet india hotel echo alpha india beta';
$x .= 'echo india gamma kilo golf lima delta echo alpha juliet india';
$x .= 'golf alpha echo golf beta india hotel lima echo delta foxtrot';
$x .= 'india hotel gamma delta gamma gamma lima juliet juliet juliet';
$x .= 'alpha gamma juliet beta golf foxtrot echo golf delta echo delta';
$x .= 'golf juliet kilo lima juliet juliet lima kilo beta kilo beta india';
$x .= 'foxtrot echo beta foxtrot lima lima india echo';
$x .= 'foxtrot alpha lima juliet gamma alpha beta beta juliet foxtrot kilo';
$x .= 'lima gamma india hotel delta delta';
$x .= 'lima juliet echo kilo gamma lima india india';
$x .= 'lima echo echo india alpha echo beta alpha gamma echo india india';
echo strlen($x);
