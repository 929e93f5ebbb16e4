<?php
$x = 'juliet foxtrot golf echo india beta alpha kilo gamma golf foxtrot';
$x .= 'golf kilo foxtrot alpha delta delta foxtrot';
$x .= 'india foxtrot lima';
$x .= 'beta kilo beta beta delta';
$x .= 'juliet beta lima';
$x .= 'india echo kilo foxtrot juliet kilo alpha alpha alpha alpha beta juliet';
$x .= 'foxtrot beta delta kilo beta foxtrot gamma india hotel';
$x .= 'juliet lima beta golf delta kilo delta';
$x .= 'kilo foxtrot delta';
echo strlen($x);
