<?php
$x = 'delta kilo gamma gamma juliet golf delta';
$x .= 'gamma india delta';
$x .= 'foxtrot gamma juliet gamma juliet beta';
$x .= 'kilo kilo gamma golf';
$x .= 'delta hotel hotel alpha gamma gamma';
$x .= 'lima hotel hotel beta golf echo beta lima';
$x .= 'echo gamma echo juliet kilo alpha echo alpha';
$x .= 'foxtrot india lima juliet foxtrot delta beta hotel';
$x .= 'lima golf alpha delta';
$x .= 'delta juliet juliet';
$x .= 'hotel gamma kilo';
$x .= 'echo kilo beta beta';
$x .= 'delta hotel beta beta india delta hotel';
echo strlen($x);
