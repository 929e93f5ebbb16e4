<?php
$x = 'delta hotel alpha golf lima beta kilo echo india';
$x .= 'gamma golf beta india';
$x .= 'gamma kilo lima echo';
$x .= 'echo kilo india gamma hotel lima delta';
echo strlen($x);
