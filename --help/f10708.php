<?php
$x = 'beta echo golf echo india';
$x .= 'hotel echo hotel foxtrot delta kilo kilo beta golf';
$x .= 'delta gamma golf juliet gamma golf delta echo delta beta';
echo strlen($x);
