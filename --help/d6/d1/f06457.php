<?php
$x = 'gamma hotel alpha echo delta';
$x .= 'golf delta juliet delta alpha alpha echo lima beta golf kilo golf';
$x .= 'juliet juliet lima';
$x .= 'kilo beta golf juliet kilo foxtrot lima beta';
$x .= 'kilo india foxtrot';
$x .= 'gamma golf juliet foxtrot beta alpha kilo alpha delta alpha echo';
echo strlen($x);
