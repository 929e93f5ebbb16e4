<?php
$x = 'lima lima alpha kilo echo kilo kilo juliet foxtrot juliet';
$x .= 'alpha beta beta alpha lima hotel gamma golf';
$x .= 'delta echo foxtrot kilo delta';
$x .= 'golf golf golf foxtrot gamma juliet';
$x .= 'gamma echo hotel foxtrot beta lima hotel foxtrot';
$x .= 'india delta echo hotel juliet delta beta juliet echo hotel';
echo strlen($x);
