<?php
$x = 'india foxtrot beta echo';
$x .= 'beta gamma beta kilo';
$x .= 'alpha india golf alpha lima india india hotel alpha india lima';
$x .= 'juliet golf hotel beta';
$x .= 'gamma echo alpha';
$x .= 'gamma lima delta alpha delta hotel lima alpha lima';
$x .= 'echo india echo juliet beta delta kilo';
$x .= 'delta beta kilo kilo foxtrot beta kilo foxtrot alpha alpha india';
$x .= 'alpha hotel kilo hotel echo lima lima lima hotel';
$x .= 'kilo beta lima juliet';
$x .= 'hotel beta delta juliet echo india india delta foxtrot';
$x .= 'echo foxtrot kilo india foxtrot alpha gamma foxtrot juliet golf echo';
$x .= 'beta delta kilo india gamma echo foxtrot india juliet lima';
$x .= 'juliet india lima';
$x .= 'delta kilo foxtrot delta lima gamma';
$x .= 'india alpha beta kilo delta hotel echo lima golf';
echo strlen($x);
