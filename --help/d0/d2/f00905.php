<?php
$x = 'india lima echo kilo lima';
$x .= 'echo india kilo golf kilo';
echo strlen($x);
