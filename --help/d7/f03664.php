<?php
$x = 'golf juliet delta beta delta delta alpha echo';
$x .= 'gamma delta foxtrot kilo india alpha beta kilo gamma';
$x .= 'echo echo hotel';
$x .= 'delta gamma gamma foxtrot echo lima hotel gamma foxtrot';
$x .= 'echo juliet juliet lima';
$x .= 'gamma delta echo gamma foxtrot delta';
$x .= 'gamma alpha juliet hotel juliet hotel echo india alpha lima india';
$x .= 'beta golf juliet golf hotel alpha echo';
echo strlen($x);
