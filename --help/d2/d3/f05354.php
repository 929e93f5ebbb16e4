<?php
$x = 'golf foxtrot foxtrot kilo alpha echo kilo foxtrot';
$x .= 'india juliet lima kilo kilo hotel alpha juliet beta beta echo';
$x .= 'golf foxtrot juliet juliet gamma kilo juliet juliet echo golf golf';
$x .= 'india echo alpha alpha';
$x .= 'india foxtrot alpha kilo kilo';
$x .= 'kilo beta golf lima india foxtrot india india lima gamma gamma golf';
$x .= 'lima delta golf';
$x .= 'beta juliet beta juliet kilo india echo delta hotel';
$x .= 'gamma golf golf golf';
$x .= 'gamma golf india delta';
echo strlen($x);
