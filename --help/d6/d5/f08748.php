<?php
$x = 'india beta alpha golf kilo delta alpha';
$x .= 'india beta foxtrot juliet alpha beta';
$x .= 'foxtrot india juliet delta gamma india beta hotel golf';
$x .= 'alpha india delta echo alpha golf kilo foxtrot beta lima juliet';
$x .= 'india foxtrot kilo alpha golf golf';
$x .= 'alpha alpha delta india gamma hotel lima';
$x .= 'kilo foxtrot juliet juliet echo foxtrot hotel lima alpha juliet alpha juliet';
$x .= 'kilo india kilo kilo kilo india delta golf';
echo strlen($x);
