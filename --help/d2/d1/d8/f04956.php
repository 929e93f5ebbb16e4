<?php
$x = 'delta india juliet';
$x .= 'juliet beta hotel lima beta alpha';
$x .= 'delta gamma alpha gamma echo';
$x .= 'gamma echo foxtrot';
$x .= 'gamma gamma echo echo echo india echo alpha alpha';
$x .= 'delta beta delta india';
echo strlen($x);
