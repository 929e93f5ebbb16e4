<?php
$x = 'delta juliet golf';
$x .= 'golf hotel beta delta gamma echo kilo foxtrot';
$x .= 'india gamma golf beta foxtrot gamma golf';
echo strlen($x);
