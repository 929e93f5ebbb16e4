<?php
$x = 'delta delta india alpha alpha';
$x .= 'golf delta kilo delta';
$x .= 'beta golf juliet golf foxtrot';
$x .= 'beta delta kilo lima gamma beta alpha';
$x .= 'india juliet kilo foxtrot gamma delta delta juliet';
echo strlen($x);
