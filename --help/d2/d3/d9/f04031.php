<?php
$x = 'kilo golf delta delta foxtrot kilo alpha alpha lima juliet';
$x .= 'hotel beta hotel lima lima hotel';
$x .= 'delta juliet echo';
$x .= 'gamma gamma hotel juliet alpha alpha juliet juliet delta lima kilo gamma';
$x .= 'golf juliet hotel golf juliet';
$x .= 'lima juliet india india echo';
$x .= 'hotel lima kilo alpha delta hotel juliet golf gamma delta';
$x .= 'kilo alpha india lima juliet';
$x .= 'delta foxtrot delta juliet beta golf lima kilo alpha echo';
echo strlen($x);
