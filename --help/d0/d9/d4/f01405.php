<?php
$x = 'foxtrot golf foxtrot foxtrot kilo lima alpha lima';
$x .= 'hotel kilo lima juliet hotel echo india';
$x .= 'gamma echo gamma lima lima foxtrot delta hotel';
$x .= 'alpha hotel echo golf';
echo strlen($x);
