<?php
$x = 'golf hotel juliet';
$x .= 'lima juliet gamma';
$x .= 'lima india lima';
$x .= 'foxtrot beta kilo echo kilo';
$x .= 'hotel beta gamma golf';
$x .= 'gamma delta gamma echo kilo hotel foxtrot foxtrot alpha echo india';
$x .= 'golf lima golf beta';
echo strlen($x);
