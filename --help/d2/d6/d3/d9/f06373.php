<?php
$x = 'foxtrot gamma juliet echo gamma echo';
$x .= 'golf delta juliet hotel';
$x .= 'foxtrot gamma alpha alpha juliet hotel alpha echo hotel juliet hotel india';
$x .= 'juliet beta foxtrot';
$x .= 'gamma echo beta golf india alpha foxtrot echo kilo alpha beta';
echo strlen($x);
