<?php
$x = 'delta kilo beta lima echo india golf golf india';
$x .= 'lima kilo echo';
$x .= 'hotel gamma alpha';
echo strlen($x);
