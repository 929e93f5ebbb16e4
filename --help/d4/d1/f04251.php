<?php
$x = 'hotel foxtrot alpha gamma echo gamma gamma lima beta juliet lima';
$x .= 'gamma juliet golf golf lima';
$x .= 'hotel lima kilo echo delta kilo kilo';
echo strlen($x);
