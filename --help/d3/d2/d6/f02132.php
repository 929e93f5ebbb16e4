<?php
$x = 'golf echo golf';
$x .= 'beta gamma juliet gamma lima echo india hotel';
$x .= 'gamma lima juliet juliet lima beta beta gamma delta gamma';
$x .= 'foxtrot beta juliet juliet india echo lima alpha beta gamma juliet';
$x .= 'alpha echo gamma';
$x .= 'lima beta juliet';
echo strlen($x);
