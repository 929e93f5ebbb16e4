<?php
$x = 'beta juliet delta lima juliet';
$x .= 'beta hotel foxtrot golf echo';
$x .= 'india echo hotel alpha foxtrot kilo kilo';
$x .= 'delta golf beta delta echo alpha lima';
$x .= 'india gamma kilo india lima gamma echo';
$x .= 'delta lima gamma echo alpha echo echo';
$x .= 'echo beta foxtrot alpha';
$x .= 'foxtrot alpha india juliet hotel india beta juliet beta gamma india kilo';
$x .= 'india gamma gamma echo';
echo strlen($x);
