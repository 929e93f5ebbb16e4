<?php
$x = 'hotel foxtrot beta';
$x .= 'golf foxtrot kilo delta';
$x .= 'kilo echo india';
$x .= 'hotel alpha echo delta lima alpha alpha alpha india';
$x .= 'golf alpha alpha gamma india india kilo hotel echo hotel foxtrot';
$x .= 'foxtrot gamma juliet delta lima lima';
$x .= 'lima kilo kilo';
$x .= 'golf lima beta echo beta echo gamma hotel gamma juliet lima delta';
echo strlen($x);
