<?php
$x = 'hotel echo gamma delta hotel india';
$x .= 'foxtrot juliet foxtrot gamma foxtrot kilo echo alpha lima beta echo';
echo strlen($x);
