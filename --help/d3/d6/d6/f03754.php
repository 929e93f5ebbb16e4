<?php
$x = 'alpha golf kilo beta echo alpha beta hotel kilo beta';
$x .= 'lima beta foxtrot juliet';
echo strlen($x);
