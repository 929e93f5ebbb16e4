<?php
$x = 'foxtrot gamma golf';
$x .= 'india kilo foxtrot';
$x .= 'kilo delta golf foxtrot gamma echo foxtrot echo foxtrot golf';
$x .= 'echo delta echo foxtrot juliet echo foxtrot hotel india beta foxtrot';
echo strlen($x);
