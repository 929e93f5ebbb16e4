<?php
$x = 'echo delta gamma';
$x .= 'alpha kilo lima kilo alpha alpha kilo india juliet';
$x .= 'kilo foxtrot beta india gamma delta juliet echo juliet india';
$x .= 'delta hotel golf beta beta beta beta delta foxtrot';
$x .= 'golf echo beta delta foxtrot juliet lima';
$x .= 'juliet delta india juliet foxtrot juliet foxtrot delta golf juliet';
echo strlen($x);
