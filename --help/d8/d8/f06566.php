<?php
$x = 'alpha beta echo kilo lima';
$x .= 'beta gamma gamma echo delta beta india beta';
$x .= 'kilo delta hotel hotel gamma juliet';
$x .= 'lima juliet hotel gamma alpha echo alpha';
$x .= 'foxtrot gamma alpha golf foxtrot india gamma kilo delta kilo beta';
$x .= 'india alpha juliet golf foxtrot golf delta alpha';
$x .= 'juliet alpha juliet kilo lima gamma';
echo strlen($x);
