<?php
$x = 'golf golf kilo kilo hotel hotel kilo golf';
$x .= 'lima hotel kilo hotel echo lima kilo india lima beta gamma';
$x .= 'india delta echo india alpha gamma delta';
$x .= 'beta delta kilo gamma india kilo kilo gamma juliet alpha';
echo strlen($x);
