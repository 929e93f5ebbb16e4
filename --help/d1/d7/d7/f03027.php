<?php
$x = 'echo juliet beta golf golf';
$x .= 'foxtrot foxtrot foxtrot lima foxtrot golf gamma foxtrot hotel india';
$x .= 'alpha foxtrot india hotel juliet lima juliet beta lima india india';
$x .= 'alpha gamma delta kilo echo delta kilo';
$x .= 'echo gamma delta kilo golf india delta india';
$x .= 'kilo foxtrot alpha hotel alpha';
$x .= 'echo echo delta';
$x .= 'kilo delta alpha echo kilo gamma lima kilo delta lima lima';
$x .= 'juliet kilo kilo juliet golf';
$x .= 'india juliet kilo lima echo lima juliet golf kilo foxtrot india golf';
$x .= 'hotel lima alpha golf delta';
$x .= 'hotel hotel kilo india beta';
$x .= 'echo india lima alpha lima india';
$x .= 'juliet juliet kilo foxtrot india';
$x .= 'foxtrot kilo beta foxtrot';
echo strlen($x);
