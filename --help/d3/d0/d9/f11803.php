<?php
$x = 'juliet foxtrot kilo echo beta alpha india';
$x .= 'alpha delta alpha hotel foxtrot india beta hotel lima juliet';
$x .= 'kilo lima beta juliet';
echo strlen($x);
