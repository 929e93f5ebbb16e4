<?php
$x = 'gamma lima foxtrot foxtrot golf hotel echo india';
$x .= 'delta echo foxtrot alpha';
$x .= 'juliet lima juliet hotel hotel delta foxtrot lima india kilo';
$x .= 'juliet golf lima alpha delta kilo gamma india';
$x .= 'beta gamma beta beta gamma delta india';
echo strlen($x);
