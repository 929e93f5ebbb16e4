<?php
$x = 'india gamma foxtrot foxtrot';
$x .= 'kilo golf juliet echo juliet';
$x .= 'echo golf gamma gamma foxtrot echo india echo india beta';
$x .= 'beta echo delta kilo hotel india delta delta beta kilo golf';
$x .= 'echo india lima hotel beta beta echo alpha india';
$x .= 'alpha gamma golf echo gamma delta echo alpha alpha gamma';
$x .= 'india echo beta lima lima';
$x .= 'hotel foxtrot delta alpha delta alpha india delta golf lima hotel';
$x .= 'alpha india echo juliet';
$x .= 'gamma beta gamma';
echo strlen($x);
