<?php
$x = 'lima beta echo';
$x .= 'india juliet golf beta echo foxtrot delta golf lima kilo';
$x .= 'hotel juliet echo';
$x .= 'golf india beta juliet lima india foxtrot';
$x .= 'alpha juliet golf lima hotel juliet delta echo alpha india hotel echo';
echo strlen($x);
