<?php
$x = 'alpha echo kilo echo india alpha gamma gamma alpha lima';
$x .= 'echo india echo lima echo india beta golf';
$x .= 'echo beta golf india kilo foxtrot juliet echo beta foxtrot';
echo strlen($x);
