<?php
$x = 'india juliet delta foxtrot india foxtrot';
$x .= 'foxtrot kilo golf';
$x .= 'beta alpha alpha beta';
$x .= 'echo kilo juliet kilo echo';
$x .= 'delta india kilo';
$x .= 'beta india echo hotel golf hotel lima kilo beta juliet echo';
$x .= 'hotel echo gamma delta echo juliet delta delta echo';
$x .= 'alpha beta alpha gamma delta juliet lima';
$x .= 'india delta delta golf echo india lima beta';
$x .= 'delta golf lima kilo india kilo alpha golf golf golf';
$x .= 'golf golf foxtrot juliet delta hotel golf delta gamma echo foxtrot gamma';
$x .= 'hotel lima juliet gamma';
echo strlen($x);
