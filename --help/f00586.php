<?php
$x = 'lima hotel foxtrot lima golf india india';
$x .= 'kilo juliet gamma foxtrot';
$x .= 'kilo echo india gamma golf india beta india alpha beta foxtrot kilo';
$x .= 'beta echo hotel';
$x .= 'kilo kilo juliet lima beta lima juliet gamma';
echo strlen($x);
