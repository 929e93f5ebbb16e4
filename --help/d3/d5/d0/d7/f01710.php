<?php
$x = 'golf juliet juliet gamma india';
$x .= 'india india echo foxtrot';
$x .= 'beta delta golf';
echo strlen($x);
