<?php
$x = 'kilo lima gamma';
$x .= 'foxtrot juliet juliet hotel foxtrot kilo golf delta juliet golf foxtrot';
$x .= 'alpha hotel juliet delta lima hotel beta foxtrot india echo echo foxtrot';
$x .= 'lima juliet juliet gamma echo juliet lima hotel';
$x .= 'gamma hotel juliet golf hotel hotel';
echo strlen($x);
