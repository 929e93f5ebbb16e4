<?php
$x = 'foxtrot juliet echo echo kilo hotel golf lima golf kilo';
$x .= 'india gamma india';
$x .= 'alpha echo echo foxtrot golf kilo golf india hotel';
$x .= 'gamma foxtrot delta juliet foxtrot';
$x .= 'golf kilo echo foxtrot';
$x .= 'foxtrot foxtrot alpha gamma kilo golf golf gamma delta beta delta juliet';
$x .= 'foxtrot india foxtrot beta india hotel kilo hotel alpha juliet juliet india';
$x .= 'lima kilo echo juliet golf delta alpha india juliet kilo beta foxtrot';
echo strlen($x);
