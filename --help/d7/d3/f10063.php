<?php
$x = 'echo hotel india delta alpha';
$x .= 'lima golf delta foxtrot india hotel';
$x .= 'delta echo lima echo gamma golf delta alpha foxtrot';
$x .= 'kilo alpha juliet india india gamma';
echo strlen($x);
