<?php
$x = 'kilo india golf kilo';
$x .= 'beta golf kilo';
$x .= 'gamma alpha india foxtrot foxtrot india hotel lima juliet kilo';
$x .= 'india beta india';
$x .= 'alpha beta golf gamma';
$x .= 'beta delta juliet juliet india juliet india india';
echo strlen($x);
