<?php
$x = 'india delta lima india foxtrot alpha';
$x .= 'delta hotel alpha alpha';
$x .= 'foxtrot india hotel kilo lima alpha india juliet';
$x .= 'juliet india lima kilo india foxtrot golf hotel';
echo strlen($x);
