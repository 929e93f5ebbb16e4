<?php
$x = 'echo beta lima delta india foxtrot delta';
$x .= 'beta hotel alpha alpha';
$x .= 'delta kilo echo echo lima lima echo gamma beta lima kilo kilo';
echo strlen($x);
