<?php
$x = 'gamma juliet india hotel hotel india gamma alpha kilo golf gamma gamma';
$x .= 'india hotel juliet echo beta echo lima';
echo strlen($x);
