<?php
$x = 'kilo lima golf india echo echo india echo alpha hotel';
$x .= 'lima foxtrot india foxtrot delta gamma lima echo lima echo';
echo strlen($x);
