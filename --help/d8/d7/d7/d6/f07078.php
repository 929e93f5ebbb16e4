<?php
$x = 'beta india juliet hotel kilo kilo india lima alpha delta echo lima';
$x .= 'hotel juliet beta kilo';
$x .= 'kilo beta beta india india';
$x .= 'delta alpha alpha golf india gamma';
$x .= 'foxtrot delta kilo gamma golf india foxtrot kilo foxtrot kilo beta';
$x .= 'india gamma lima india juliet foxtrot lima';
echo strlen($x);
