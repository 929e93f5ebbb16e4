<?php
$x = 'juliet golf juliet beta juliet golf';
$x .= 'juliet echo gamma';
$x .= 'juliet alpha echo kilo echo lima echo lima juliet';
$x .= 'golf delta alpha beta lima';
echo strlen($x);
