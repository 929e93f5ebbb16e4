<?php
$x = 'beta beta beta hotel golf echo foxtrot kilo juliet';
$x .= 'kilo alpha golf delta foxtrot india golf';
$x .= 'juliet india kilo';
$x .= 'india hotel echo juliet foxtrot lima echo alpha';
echo strlen($x);
