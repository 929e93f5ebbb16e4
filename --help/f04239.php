<?php
$x = 'juliet golf alpha gamma hotel india alpha foxtrot kilo beta';
$x .= 'delta kilo foxtrot alpha hotel delta golf golf';
$x .= 'hotel hotel echo foxtrot lima juliet beta alpha alpha';
$x .= 'alpha hotel beta gamma juliet golf foxtrot juliet hotel';
$x .= 'beta gamma lima foxtrot';
$x .= 'echo india kilo kilo india echo';
echo strlen($x);
