<?php
$x = 'gamma delta foxtrot alpha echo hotel golf';
$x .= 'alpha gamma lima hotel';
$x .= 'alpha kilo golf delta kilo india foxtrot';
$x .= 'kilo juliet juliet';
$x .= 'foxtrot beta gamma alpha';
$x .= 'juliet golf kilo delta foxtrot alpha lima alpha delta gamma';
$x .= 'india foxtrot kilo gamma';
$x .= 'beta india alpha';
$x .= 'gamma alpha foxtrot juliet delta alpha';
$x .= 'foxtrot foxtrot lima lima kilo alpha beta echo foxtrot foxtrot delta alpha';
$x .= 'gamma juliet india india foxtrot';
$x .= 'beta foxtrot beta lima';
$x .= 'hotel echo echo alpha hotel foxtrot delta india alpha beta';
$x .= 'lima juliet delta foxtrot kilo beta lima delta india alpha';
echo strlen($x);
