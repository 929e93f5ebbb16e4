<?php
$x = 'delta lima lima gamma';
$x .= 'foxtrot juliet beta';
$x .= 'alpha juliet gamma juliet kilo';
echo strlen($x);
