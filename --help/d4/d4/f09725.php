<?php
$x = 'kilo foxtrot gamma delta india gamma delta hotel';
$x .= 'kilo delta delta kilo lima gamma india alpha gamma gamma';
$x .= 'kilo india echo lima foxtrot alpha';
$x .= 'kilo delta echo';
$x .= 'hotel india juliet gamma';
$x .= 'delta kilo foxtrot foxtrot kilo alpha juliet beta delta hotel india';
$x .= 'kilo kilo juliet beta hotel gamma';
echo strlen($x);
