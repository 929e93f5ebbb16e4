<?php
$x = 'foxtrot kilo lima juliet india alpha alpha';
$x .= 'foxtrot gamma lima juliet lima lima kilo kilo juliet foxtrot';
$x .= 'foxtrot beta delta delta india lima';
echo strlen($x);
