<?php
$x = 'kilo juliet india';
$x .= 'delta juliet golf kilo golf foxtrot echo india juliet delta';
$x .= 'kilo gamma golf hotel lima';
echo strlen($x);
