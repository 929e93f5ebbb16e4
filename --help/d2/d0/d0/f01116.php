<?php
$x = 'india delta kilo juliet lima beta india lima beta';
$x .= 'golf juliet lima alpha golf beta kilo gamma juliet kilo';
$x .= 'gamma kilo kilo golf beta';
$x .= 'alpha gamma india gamma beta';
$x .= 'foxtrot india delta delta';
$x .= 'beta beta foxtrot kilo lima gamma golf echo kilo';
$x .= 'gamma hotel delta foxtrot gamma hotel golf beta beta lima gamma';
$x .= 'juliet juliet delta beta lima juliet foxtrot lima india kilo delta';
$x .= 'juliet alpha india alpha';
$x .= 'lima india india juliet kilo alpha delta kilo gamma golf';
echo strlen($x);
