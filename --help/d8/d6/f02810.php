<?php
$x = 'hotel lima lima echo foxtrot beta beta golf golf alpha';
$x .= 'india india golf juliet';
$x .= 'kilo echo gamma india echo';
$x .= 'foxtrot lima lima beta';
$x .= 'echo lima beta juliet';
echo strlen($x);
