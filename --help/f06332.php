<?php
$x = 'golf delta lima juliet hotel';
$x .= 'lima delta hotel';
$x .= 'golf delta beta kilo hotel india';
$x .= 'delta golf kilo';
$x .= 'alpha delta delta echo foxtrot lima';
$x .= 'lima foxtrot kilo kilo lima';
$x .= 'alpha delta delta india lima';
$x .= 'kilo hotel echo gamma';
$x .= 'foxtrot lima hotel gamma delta alpha gamma beta alpha';
$x .= 'juliet delta hotel foxtrot juliet foxtrot foxtrot india juliet gamma';
$x .= 'hotel delta kilo alpha lima delta lima kilo delta';
$x .= 'golf lima alpha';
echo strlen($x);
