<?php
$x = 'beta kilo lima alpha hotel hotel';
$x .= 'echo gamma juliet golf echo echo';
$x .= 'hotel beta foxtrot kilo juliet foxtrot';
$x .= 'india echo foxtrot india delta';
$x .= 'kilo lima india beta gamma india gamma foxtrot juliet india';
$x .= 'juliet alpha gamma gamma golf juliet';
$x .= 'kilo alpha india gamma foxtrot lima';
echo strlen($x);
