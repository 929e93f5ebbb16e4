<?php
$x = 'juliet gamma echo alpha gamma';
$x .= 'golf lima delta gamma golf lima foxtrot gamma foxtrot foxtrot';
$x .= 'hotel echo echo echo gamma delta alpha lima';
$x .= 'hotel juliet beta beta lima';
$x .= 'alpha hotel foxtrot delta gamma juliet juliet alpha gamma golf foxtrot juliet';
$x .= 'alpha golf juliet gamma echo golf beta lima juliet';
$x .= 'juliet gamma delta lima';
$x .= 'alpha juliet hotel beta echo juliet beta juliet';
$x .= 'juliet lima foxtrot lima india hotel';
$x .= 'india foxtrot india beta golf foxtrot';
$x .= 'lima juliet lima kilo';
$x .= 'india alpha echo beta gamma delta foxtrot hotel echo alpha';
$x .= 'juliet echo echo';
$x .= 'kilo india hotel';
$x .= 'india hotel kilo foxtrot beta beta india gamma kilo india juliet kilo';
$x .= 'lima gamma kilo foxtrot echo kilo';
$x .= 'lima alpha kilo beta gamma';
echo strlen($x);
