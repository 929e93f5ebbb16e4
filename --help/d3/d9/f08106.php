<?php
$x = 'gamma lima foxtrot kilo foxtrot';
$x .= 'echo delta lima lima foxtrot alpha hotel';
echo strlen($x);
