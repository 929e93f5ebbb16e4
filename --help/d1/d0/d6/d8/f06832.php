<?php
$x = 'kilo hotel golf';
$x .= 'foxtrot kilo juliet juliet hotel';
$x .= 'foxtrot lima kilo alpha delta lima delta foxtrot alpha echo';
$x .= 'echo beta hotel juliet golf lima golf golf golf delta lima';
$x .= 'alpha foxtrot lima kilo juliet alpha kilo india delta india';
$x .= 'foxtrot beta alpha delta juliet alpha';
$x .= 'juliet juliet gamma';
$x .= 'alpha india gamma';
$x .= 'foxtrot alpha lima';
$x .= 'kilo kilo gamma kilo foxtrot delta foxtrot';
echo strlen($x);
