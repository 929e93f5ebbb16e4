<?php
$x = 'lima juliet golf lima juliet delta hotel hotel delta';
$x .= 'india delta gamma echo hotel juliet hotel hotel foxtrot kilo';
$x .= 'delta golf lima juliet gamma juliet foxtrot india kilo';
$x .= 'gamma india golf beta juliet beta gamma delta juliet kilo';
$x .= 'delta foxtrot delta hotel hotel';
$x .= 'juliet lima echo gamma kilo gamma echo india lima echo beta';
$x .= 'kilo gamma india alpha foxtrot hotel echo delta delta delta';
echo strlen($x);
