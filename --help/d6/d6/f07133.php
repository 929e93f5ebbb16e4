<?php
$x = 'alpha lima juliet hotel juliet echo foxtrot alpha gamma';
$x .= 'beta india alpha';
$x .= 'echo hotel juliet foxtrot lima delta beta';
$x .= 'echo golf kilo alpha hotel india golf';
$x .= 'echo kilo foxtrot kilo alpha beta juliet hotel foxtrot';
$x .= 'juliet echo foxtrot gamma hotel';
echo strlen($x);
