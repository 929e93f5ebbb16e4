<?php
$x = 'india india echo hotel alpha lima juliet lima';
$x .= 'hotel alpha gamma delta kilo hotel beta india';
$x .= 'india gamma alpha delta alpha';
$x .= 'gamma kilo hotel delta hotel gamma india beta lima india delta';
$x .= 'echo juliet foxtrot delta kilo gamma kilo juliet lima delta delta';
$x .= 'foxtrot gamma alpha echo';
$x .= 'india foxtrot golf juliet kilo alpha lima';
echo strlen($x);
