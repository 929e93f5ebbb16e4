<?php
$x = 'golf kilo juliet foxtrot echo juliet india lima juliet';
$x .= 'india alpha beta lima beta delta echo';
$x .= 'hotel foxtrot kilo alpha delta kilo kilo kilo delta hotel';
$x .= 'hotel alpha kilo alpha alpha beta juliet alpha echo alpha gamma';
echo strlen($x);
