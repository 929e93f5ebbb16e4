<?php
$x = 'india india juliet beta';
$x .= 'gamma gamma juliet echo kilo golf juliet hotel alpha echo';
$x .= 'foxtrot gamma golf alpha delta lima kilo alpha echo';
$x .= 'echo lima hotel india echo';
$x .= 'echo beta foxtrot lima';
echo strlen($x);
