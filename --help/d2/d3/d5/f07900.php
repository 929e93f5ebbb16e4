<?php
$x = 'lima kilo echo kilo lima';
$x .= 'juliet gamma foxtrot echo india echo kilo lima delta';
$x .= 'india india gamma india juliet golf golf kilo juliet alpha';
$x .= 'alpha alpha delta golf gamma foxtrot beta alpha';
echo strlen($x);
