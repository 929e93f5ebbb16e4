<?php
$x = 'beta alpha delta';
$x .= 'foxtrot kilo gamma echo beta';
echo strlen($x);
