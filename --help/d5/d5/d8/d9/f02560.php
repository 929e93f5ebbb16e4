<?php
$x = 'lima gamma delta beta juliet foxtrot alpha gamma kilo golf gamma beta';
$x .= 'juliet delta juliet hotel india lima';
$x .= 'echo juliet lima hotel juliet gamma beta foxtrot foxtrot lima gamma';
$x .= 'foxtrot kilo delta alpha';
$x .= 'alpha alpha delta echo kilo alpha';
$x .= 'juliet hotel kilo alpha alpha';
$x .= 'foxtrot delta golf lima kilo lima juliet beta india alpha';
$x .= 'delta juliet lima';
$x .= 'golf india kilo india foxtrot delta hotel alpha foxtrot gamma echo';
$x .= 'india gamma kilo';
echo strlen($x);
