<?php
$x = 'foxtrot juliet echo echo';
$x .= 'echo foxtrot kilo kilo delta';
echo strlen($x);
