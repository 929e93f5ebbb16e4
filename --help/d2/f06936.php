<?php
$x = 'echo beta gamma beta beta kilo kilo juliet india alpha';
$x .= 'india delta golf hotel alpha lima alpha juliet hotel hotel foxtrot foxtrot';
echo strlen($x);
