<?php
$x = 'beta foxtrot kilo juliet gamma hotel gamma lima echo echo alpha';
$x .= 'juliet kilo foxtrot foxtrot';
$x .= 'delta beta echo foxtrot';
$x .= 'delta kilo foxtrot juliet echo';
echo strlen($x);
