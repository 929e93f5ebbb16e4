<?php
$x = 'golf delta delta foxtrot lima alpha juliet foxtrot';
$x .= 'foxtrot gamma lima';
$x .= 'beta echo juliet alpha gamma';
$x .= 'foxtrot juliet india delta echo';
$x .= 'juliet alpha echo hotel juliet india beta foxtrot golf alpha gamma';
$x .= 'lima lima hotel delta gamma juliet kilo gamma';
$x .= 'beta golf delta gamma';
$x .= 'foxtrot echo delta beta';
$x .= 'gamma hotel gamma lima hotel echo echo echo india alpha lima gamma';
$x .= 'india golf alpha delta lima beta foxtrot delta delta';
$x .= 'delta beta delta delta delta hotel gamma echo juliet juliet golf';
$x .= 'foxtrot foxtrot delta lima';
echo strlen($x);
