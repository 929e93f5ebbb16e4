<?php
$x = 'juliet juliet beta golf';
$x .= 'golf india beta foxtrot foxtrot hotel india echo india';
$x .= 'india kilo lima hotel foxtrot gamma';
$x .= 'delta beta beta lima';
$x .= 'beta hotel india';
$x .= 'alpha gamma delta kilo kilo beta juliet foxtrot delta';
$x .= 'beta gamma alpha echo lima delta delta';
echo strlen($x);
