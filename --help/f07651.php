<?php
$x = 'hotel lima juliet echo foxtrot lima echo india beta beta hotel golf';
$x .= 'kilo gamma echo gamma hotel india kilo kilo kilo foxtrot';
$x .= 'alpha beta golf';
echo strlen($x);
