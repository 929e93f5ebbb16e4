<?php
$x = 'gamma juliet gamma india';
$x .= 'lima lima golf beta hotel india india';
echo strlen($x);
