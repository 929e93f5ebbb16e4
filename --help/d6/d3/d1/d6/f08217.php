<?php
$x = 'india delta echo alpha golf golf delta';
$x .= 'india delta india kilo delta lima alpha foxtrot';
$x .= 'kilo lima kilo';
$x .= 'echo beta alpha beta foxtrot juliet';
$x .= 'kilo lima alpha foxtrot juliet kilo echo beta delta delta alpha alpha';
$x .= 'juliet golf kilo delta foxtrot';
$x .= 'lima beta echo delta beta lima beta echo kilo echo gamma foxtrot';
echo strlen($x);
