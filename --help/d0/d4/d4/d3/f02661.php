<?php
$x = 'india gamma kilo lima hotel';
$x .= 'india golf echo juliet foxtrot foxtrot lima';
$x .= 'kilo alpha beta foxtrot hotel india echo';
$x .= 'echo echo hotel alpha gamma india golf kilo beta';
$x .= 'lima foxtrot alpha hotel kilo echo kilo foxtrot foxtrot gamma';
echo strlen($x);
