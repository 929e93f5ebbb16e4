<?php
$x = 'gamma delta delta gamma delta delta';
$x .= 'echo foxtrot gamma alpha india gamma';
$x .= 'juliet echo beta lima';
$x .= 'lima foxtrot echo golf india kilo kilo alpha';
$x .= 'foxtrot echo delta india gamma alpha juliet beta india';
$x .= 'delta delta gamma hotel alpha kilo alpha alpha lima';
$x .= 'hotel juliet golf beta foxtrot hotel gamma foxtrot foxtrot kilo gamma';
$x .= 'gamma beta lima';
$x .= 'echo echo india lima foxtrot';
$x .= 'echo kilo delta juliet beta alpha gamma';
$x .= 'delta golf alpha foxtrot foxtrot india';
$x .= 'kilo kilo delta lima lima beta juliet echo echo';
echo strlen($x);
