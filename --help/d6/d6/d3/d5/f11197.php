<?php
$x = 'echo lima lima hotel';
$x .= 'kilo foxtrot alpha gamma alpha lima juliet kilo alpha golf gamma';
$x .= 'india echo beta kilo gamma lima';
$x .= 'delta delta juliet lima beta';
$x .= 'kilo beta alpha';
echo strlen($x);
