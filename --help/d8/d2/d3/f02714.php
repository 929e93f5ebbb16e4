<?php
$x = 'golf lima gamma lima lima';
$x .= 'echo foxtrot gamma india gamma golf';
$x .= 'golf echo lima india beta echo';
$x .= 'echo foxtrot beta delta';
$x .= 'india india beta juliet india hotel golf echo foxtrot echo';
$x .= 'india foxtrot delta gamma foxtrot gamma alpha juliet india';
$x .= 'foxtrot alpha echo foxtrot lima kilo lima kilo lima beta';
$x .= 'beta beta golf echo india gamma kilo beta gamma';
$x .= 'delta kilo gamma';
echo strlen($x);
