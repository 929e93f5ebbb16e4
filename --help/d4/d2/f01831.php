<?php
$x = 'golf delta delta hotel alpha india delta beta echo kilo';
$x .= 'lima kilo foxtrot kilo beta gamma';
$x .= 'gamma lima kilo juliet hotel india golf echo kilo golf delta beta';
$x .= 'echo lima india gamma hotel kilo india india foxtrot golf';
$x .= 'kilo delta kilo';
$x .= 'alpha delta golf alpha beta lima lima juliet india india golf';
$x .= 'india juliet hotel alpha echo kilo';
$x .= 'juliet delta gamma';
$x .= 'beta india juliet gamma delta';
$x .= 'alpha kilo hotel golf beta gamma';
echo strlen($x);
