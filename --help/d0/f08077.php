<?php
$x = 'juliet lima alpha gamma foxtrot delta gamma lima';
$x .= 'golf juliet kilo lima lima foxtrot gamma lima alpha';
$x .= 'kilo hotel lima beta juliet beta hotel';
$x .= 'delta foxtrot delta india beta india beta';
$x .= 'beta echo alpha lima lima delta india gamma delta';
$x .= 'echo delta delta alpha golf lima delta foxtrot echo';
$x .= 'kilo juliet lima juliet delta kilo echo echo gamma kilo hotel';
$x .= 'delta kilo kilo juliet juliet juliet india lima india';
$x .= 'echo echo india';
$x .= 'golf india lima foxtrot echo hotel golf foxtrot golf juliet golf gamma';
$x .= 'gamma india gamma golf juliet';
$x .= 'juliet juliet alpha juliet india juliet kilo beta delta alpha hotel juliet';
$x .= 'beta india echo juliet echo kilo';
$x .= 'hotel gamma delta foxtrot';
$x .= 'beta gamma hotel india golf gamma echo lima alpha beta golf';
$x .= 'hotel india gamma foxtrot foxtrot echo gamma delta lima india echo';
echo strlen($x);
