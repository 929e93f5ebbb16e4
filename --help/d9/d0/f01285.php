<?php
$x = 'foxtrot golf golf hotel kilo beta';
$x .= 'juliet foxtrot kilo kilo beta echo alpha delta golf';
$x .= 'kilo echo beta echo delta';
$x .= 'golf lima delta lima kilo hotel lima kilo alpha';
echo strlen($x);
