<?php
$x = 'hotel juliet gamma india';
$x .= 'golf kilo beta hotel india echo hotel alpha kilo echo echo';
$x .= 'india kilo echo alpha golf kilo kilo';
$x .= 'hotel india india';
$x .= 'india gamma lima alpha';
$x .= 'foxtrot foxtrot delta echo';
echo strlen($x);
