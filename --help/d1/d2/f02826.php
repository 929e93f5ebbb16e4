<?php
$x = 'india echo juliet alpha india india echo golf beta beta gamma golf';
$x .= 'echo alpha delta golf alpha delta';
$x .= 'hotel foxtrot juliet hotel lima juliet delta kilo juliet golf gamma juliet';
$x .= 'gamma hotel golf echo golf kilo kilo hotel';
$x .= 'delta delta alpha';
$x .= 'foxtrot hotel echo gamma';
$x .= 'india kilo kilo gamma golf alpha gamma india golf golf golf';
$x .= 'lima foxtrot gamma kilo kilo echo echo';
$x .= 'delta gamma delta gamma delta';
$x .= 'gamma golf lima golf';
$x .= 'gamma golf kilo lima';
$x .= 'hotel hotel hotel gamma india';
$x .= 'echo hotel foxtrot gamma hotel delta echo beta alpha';
echo strlen($x);
