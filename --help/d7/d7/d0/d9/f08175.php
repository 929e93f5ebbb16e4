<?php
$x = 'india alpha alpha delta gamma gamma beta kilo';
$x .= 'kilo lima lima lima alpha juliet kilo beta lima hotel';
$x .= 'beta juliet kilo alpha gamma beta foxtrot hotel gamma foxtrot kilo foxtrot';
$x .= 'foxtrot delta kilo foxtrot foxtrot foxtrot gamma foxtrot juliet';
$x .= 'foxtrot alpha delta hotel juliet beta echo';
$x .= 'beta kilo india beta juliet lima golf hotel kilo delta alpha beta';
$x .= 'beta beta lima beta delta india india lima beta foxtrot';
$x .= 'beta foxtrot beta lima kilo gamma';
$x .= 'india gamma beta india juliet juliet india lima';
echo strlen($x);
