<?php
$x = 'lima echo india kilo gamma alpha delta india beta foxtrot india';
$x .= 'india echo alpha golf echo hotel kilo golf delta alpha kilo';
echo strlen($x);
