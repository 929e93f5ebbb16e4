<?php
$x = 'hotel beta foxtrot delta gamma golf kilo foxtrot gamma';
$x .= 'delta beta india';
$x .= 'hotel echo india lima';
$x .= 'india alpha golf';
$x .= 'india golf foxtrot juliet india hotel gamma lima beta lima alpha beta';
$x .= 'delta kilo lima alpha echo';
$x .= 'echo foxtrot india alpha alpha';
$x .= 'juliet golf echo hotel juliet';
$x .= 'delta lima beta india beta hotel alpha golf beta delta hotel';
$x .= 'hotel beta beta';
$x .= 'echo beta foxtrot india india alpha';
$x .= 'alpha foxtrot kilo';
echo strlen($x);
