<?php
$x = 'delta foxtrot kilo kilo';
$x .= 'golf echo india india juliet foxtrot gamma india';
$x .= 'india beta gamma kilo echo beta beta lima';
$x .= 'golf lima echo golf india gamma hotel';
$x .= 'echo alpha golf juliet delta hotel foxtrot juliet';
echo strlen($x);
