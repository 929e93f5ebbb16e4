<?php
$x = 'kilo india lima echo india juliet beta';
$x .= 'india golf gamma india alpha beta';
$x .= 'golf delta alpha delta';
$x .= 'india beta hotel juliet gamma delta golf';
$x .= 'foxtrot golf delta delta gamma echo kilo delta gamma foxtrot';
echo strlen($x);
