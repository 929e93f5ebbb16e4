<?php
$x = 'kilo beta hotel';
$x .= 'gamma india india lima beta gamma delta india golf';
$x .= 'kilo gamma india india juliet kilo echo';
echo strlen($x);
