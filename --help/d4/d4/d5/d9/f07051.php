<?php
$x = 'golf juliet kilo';
$x .= 'gamma gamma india juliet hotel lima';
$x .= 'juliet foxtrot juliet echo juliet';
echo strlen($x);
