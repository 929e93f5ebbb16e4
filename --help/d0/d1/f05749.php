<?php
$x = 'golf delta kilo gamma juliet echo';
$x .= 'beta india alpha india lima echo';
$x .= 'lima gamma golf delta lima juliet gamma echo alpha';
echo strlen($x);
