<?php
$x = 'india juliet golf juliet';
$x .= 'echo gamma hotel india beta kilo echo juliet lima delta';
$x .= 'beta alpha lima';
$x .= 'gamma echo hotel foxtrot alpha hotel beta beta gamma';
echo strlen($x);
