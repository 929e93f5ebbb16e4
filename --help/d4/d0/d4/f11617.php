<?php
$x = 'lima hotel echo hotel echo juliet juliet kilo juliet';
$x .= 'beta golf echo juliet golf juliet foxtrot golf foxtrot';
$x .= 'hotel delta lima juliet juliet';
$x .= 'echo foxtrot golf golf foxtrot hotel kilo echo beta foxtrot delta gamma';
$x .= 'hotel hotel india kilo gamma juliet delta';
$x .= 'lima echo gamma india delta echo delta lima delta echo';
$x .= 'india lima echo foxtrot beta hotel';
$x .= 'alpha delta kilo kilo echo kilo beta';
$x .= 'hotel echo juliet juliet juliet lima';
echo strlen($x);
