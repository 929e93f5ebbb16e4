<?php
$x = 'foxtrot india echo hotel alpha beta';
$x .= 'india hotel juliet lima lima kilo gamma beta kilo';
$x .= 'hotel golf lima india alpha india golf hotel';
$x .= 'juliet alpha beta alpha echo foxtrot';
$x .= 'delta gamma kilo juliet juliet delta golf lima lima beta echo kilo';
$x .= 'delta echo gamma foxtrot india kilo';
$x .= 'india echo beta beta kilo';
$x .= 'echo kilo india golf golf foxtrot juliet delta india lima';
$x .= 'delta echo echo golf echo gamma';
$x .= 'juliet golf kilo india foxtrot delta';
$x .= 'alpha delta foxtrot india foxtrot kilo echo';
$x .= 'foxtrot golf india golf echo kilo gamma delta alpha juliet';
$x .= 'juliet juliet golf foxtrot delta gamma foxtrot';
$x .= 'hotel alpha delta gamma delta kilo delta beta beta india golf';
echo strlen($x);
