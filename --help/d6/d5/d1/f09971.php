<?php
$x = 'lima alpha india india lima delta gamma delta foxtrot delta';
$x .= 'lima india delta beta delta delta delta juliet delta';
$x .= 'india juliet delta echo lima beta golf golf hotel beta';
$x .= 'lima hotel foxtrot';
$x .= 'lima gamma echo hotel lima foxtrot golf';
$x .= 'gamma gamma alpha alpha alpha beta kilo foxtrot echo';
echo strlen($x);
