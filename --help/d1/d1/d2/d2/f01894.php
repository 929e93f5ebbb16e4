<?php
$x = 'kilo beta gamma hotel golf hotel hotel delta golf';
$x .= 'beta beta india foxtrot alpha beta lima beta delta alpha gamma gamma';
$x .= 'echo delta beta alpha delta lima foxtrot juliet foxtrot echo kilo';
$x .= 'delta beta lima delta hotel echo juliet delta golf';
$x .= 'foxtrot kilo foxtrot gamma hotel echo echo';
echo strlen($x);
