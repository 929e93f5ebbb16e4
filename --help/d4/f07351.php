<?php
$x = 'echo beta beta';
$x .= 'foxtrot hotel hotel lima foxtrot gamma india juliet alpha alpha alpha kilo';
echo strlen($x);
