<?php
$x = 'beta juliet foxtrot golf';
$x .= 'delta lima alpha lima beta';
$x .= 'gamma gamma echo foxtrot beta echo hotel lima gamma golf';
$x .= 'beta gamma foxtrot beta';
$x .= 'lima foxtrot juliet juliet beta foxtrot echo';
$x .= 'gamma kilo golf echo india india beta india beta';
$x .= 'beta hotel golf echo kilo foxtrot kilo gamma echo';
$x .= 'india india gamma alpha kilo';
$x .= 'echo juliet india golf india golf lima delta echo gamma';
$x .= 'echo juliet kilo kilo alpha juliet echo gamma delta juliet kilo';
$x .= 'gamma juliet alpha foxtrot';
$x .= 'echo golf golf juliet beta lima juliet';
$x .= 'foxtrot echo lima echo alpha alpha';
$x .= 'beta echo india hotel foxtrot alpha alpha hotel';
echo strlen($x);
