<?php
$x = 'india lima juliet beta echo india kilo gamma lima foxtrot';
$x .= 'golf india india golf echo echo lima foxtrot india kilo delta';
$x .= 'beta gamma india delta juliet kilo alpha foxtrot';
$x .= 'alpha india gamma echo kilo india alpha alpha kilo';
$x .= 'gamma delta lima golf hotel kilo gamma india india golf delta beta';
$x .= 'beta delta lima gamma juliet juliet beta alpha kilo juliet kilo beta';
$x .= 'echo echo foxtrot kilo gamma kilo gamma foxtrot delta echo';
$x .= 'lima gamma beta beta alpha lima alpha delta';
$x .= 'india kilo foxtrot lima delta echo lima kilo kilo delta golf foxtrot';
$x .= 'delta juliet lima golf beta kilo india juliet hotel';
echo strlen($x);
