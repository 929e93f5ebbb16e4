<?php
$x = 'foxtrot kilo juliet golf beta kilo delta echo alpha';
$x .= 'lima lima juliet lima juliet kilo';
$x .= 'juliet beta echo kilo gamma india delta kilo';
$x .= 'juliet hotel hotel';
echo strlen($x);
