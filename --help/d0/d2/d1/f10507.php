<?php
$x = 'delta juliet kilo gamma india alpha';
$x .= 'alpha gamma delta alpha hotel';
echo strlen($x);
