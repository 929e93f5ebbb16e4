<?php
$x = 'gamma kilo alpha delta gamma juliet hotel gamma kilo';
$x .= 'india juliet foxtrot beta lima delta';
$x .= 'lima gamma gamma lima alpha juliet hotel golf echo';
echo strlen($x);
