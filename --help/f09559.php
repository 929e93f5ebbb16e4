<?php
$x = 'kilo echo golf echo delta';
$x .= 'kilo foxtrot delta india';
$x .= 'kilo delta foxtrot hotel alpha beta india hotel golf golf echo';
$x .= 'gamma lima foxtrot hotel foxtrot foxtrot golf india kilo alpha';
$x .= 'kilo echo hotel gamma gamma foxtrot golf beta lima';
$x .= 'india delta delta india delta alpha echo juliet lima';
echo strlen($x);
