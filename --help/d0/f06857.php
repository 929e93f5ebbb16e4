<?php
$x = 'foxtrot alpha beta juliet lima beta gamma juliet juliet juliet';
$x .= 'lima delta foxtrot juliet kilo beta beta hotel';
echo strlen($x);
