<?php
$x = 'india delta alpha beta alpha india juliet kilo golf foxtrot';
$x .= 'foxtrot alpha foxtrot beta echo kilo kilo lima';
$x .= 'juliet foxtrot gamma echo foxtrot foxtrot';
echo strlen($x);
