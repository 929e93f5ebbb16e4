<?php
$x = 'beta golf india hotel';
$x .= 'beta lima india delta';
$x .= 'beta beta delta';
$x .= 'kilo hotel india india beta';
$x .= 'lima juliet golf foxtrot beta gamma beta delta golf delta delta';
echo strlen($x);
