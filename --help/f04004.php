<?php
$x = 'hotel foxtrot gamma lima alpha beta beta alpha delta kilo';
$x .= 'foxtrot lima kilo kilo india juliet gamma juliet beta';
$x .= 'foxtrot beta beta juliet echo lima foxtrot';
$x .= 'india echo juliet';
$x .= 'alpha india lima lima';
echo strlen($x);
