<?php
$x = 'echo echo india foxtrot beta golf hotel foxtrot echo';
$x .= 'gamma golf foxtrot kilo';
$x .= 'lima golf golf delta alpha foxtrot golf foxtrot';
$x .= 'beta india hotel delta juliet foxtrot hotel alpha lima kilo';
$x .= 'echo echo hotel india';
$x .= 'kilo beta golf kilo golf juliet';
$x .= 'hotel india foxtrot delta juliet echo gamma beta gamma echo';
$x .= 'gamma india kilo golf echo lima foxtrot gamma gamma lima';
$x .= 'lima kilo lima juliet hotel juliet kilo lima juliet india';
$x .= 'beta india golf alpha lima golf';
$x .= 'echo kilo hotel hotel';
$x .= 'delta delta alpha juliet kilo lima india delta lima kilo golf foxtrot';
$x .= 'kilo gamma gamma golf hotel foxtrot alpha';
echo strlen($x);
