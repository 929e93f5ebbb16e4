<?php
$x = 'juliet delta beta beta beta hotel india juliet alpha juliet golf golf';
$x .= 'kilo juliet hotel';
echo strlen($x);
