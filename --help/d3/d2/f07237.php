<?php
$x = 'juliet alpha delta gamma alpha kilo golf';
$x .= 'india golf alpha lima beta gamma juliet alpha echo beta';
$x .= 'india kilo gamma beta echo foxtrot echo';
$x .= 'echo india foxtrot delta india india kilo';
$x .= 'foxtrot kilo alpha delta golf';
$x .= 'echo gamma lima';
$x .= 'lima lima beta alpha gamma';
echo strlen($x);
