<?php
$x = 'gamma kilo juliet gamma india juliet delta juliet echo';
$x .= 'golf echo gamma delta delta lima lima juliet beta';
$x .= 'foxtrot echo india juliet alpha';
$x .= 'juliet gamma lima india';
$x .= 'lima golf hotel gamma gamma golf foxtrot kilo gamma juliet juliet lima';
$x .= 'india delta golf beta lima';
$x .= 'foxtrot lima golf delta gamma gamma delta delta hotel echo';
$x .= 'echo kilo alpha golf gamma';
$x .= 'foxtrot delta india alpha hotel india echo';
$x .= 'delta gamma echo alpha echo alpha alpha alpha delta hotel golf lima';
$x .= 'india india alpha foxtrot';
echo strlen($x);
