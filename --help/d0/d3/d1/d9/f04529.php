<?php
$x = 'delta alpha foxtrot juliet hotel india alpha juliet juliet alpha';
$x .= 'lima kilo alpha gamma delta gamma';
$x .= 'delta foxtrot lima gamma india juliet juliet india';
$x .= 'india delta delta';
$x .= 'foxtrot hotel golf delta golf echo hotel lima beta';
$x .= 'delta lima delta echo kilo';
$x .= 'beta gamma echo gamma hotel gamma echo';
$x .= 'lima lima beta alpha beta';
$x .= 'hotel golf golf echo delta alpha beta india';
$x .= 'beta echo alpha gamma foxtrot beta';
$x .= 'foxtrot golf hotel foxtrot juliet';
$x .= 'delta beta lima';
$x .= 'hotel alpha delta';
echo strlen($x);
