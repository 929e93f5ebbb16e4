<?php
$x = 'delta kilo kilo echo juliet echo hotel kilo india echo delta alpha';
$x .= 'echo foxtrot india lima delta lima';
$x .= 'foxtrot golf gamma lima juliet india alpha alpha';
echo strlen($x);
