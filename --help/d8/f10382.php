<?php
$x = 'juliet india lima kilo alpha juliet delta golf juliet gamma hotel india';
$x .= 'delta india golf';
echo strlen($x);
