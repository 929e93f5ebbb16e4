<?php
$x = 'foxtrot beta hotel kilo india echo golf lima lima foxtrot';
$x .= 'golf kilo gamma foxtrot kilo hotel india';
$x .= 'juliet kilo foxtrot lima india golf delta golf beta';
$x .= 'india hotel alpha delta beta hotel golf lima kilo echo lima juliet';
$x .= 'delta delta alpha india beta beta';
echo strlen($x);
