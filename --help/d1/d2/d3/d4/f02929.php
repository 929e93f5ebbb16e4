<?php
$x = 'lima echo india foxtrot hotel echo echo kilo';
$x .= 'foxtrot gamma golf';
$x .= 'lima beta delta hotel juliet india';
echo strlen($x);
