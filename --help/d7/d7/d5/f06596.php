<?php
$x = 'delta beta lima';
$x .= 'alpha india kilo kilo hotel beta gamma foxtrot juliet lima foxtrot delta';
$x .= 'kilo beta delta gamma gamma lima lima';
$x .= 'golf gamma echo kilo kilo echo foxtrot';
$x .= 'golf india echo juliet beta golf india';
$x .= 'hotel juliet echo';
$x .= 'golf lima golf beta beta kilo hotel gamma gamma echo juliet';
$x .= 'foxtrot foxtrot india hotel beta lima india';
$x .= 'beta juliet gamma india golf foxtrot juliet delta echo foxtrot';
$x .= 'juliet golf echo kilo';
$x .= 'foxtrot kilo echo hotel echo hotel';
$x .= 'foxtrot kilo echo';
$x .= 'beta echo echo india delta delta alpha beta';
$x .= 'hotel india gamma';
$x .= 'juliet kilo juliet beta lima delta foxtrot echo hotel foxtrot juliet';
echo strlen($x);
