<?php
$x = 'beta lima lima gamma india gamma delta alpha hotel gamma juliet';
$x .= 'echo juliet kilo lima';
$x .= 'foxtrot kilo kilo kilo lima delta alpha juliet gamma juliet india';
$x .= 'echo juliet foxtrot';
echo strlen($x);
