<?php
$x = 'gamma kilo delta foxtrot kilo foxtrot juliet foxtrot';
$x .= 'foxtrot beta juliet alpha india india kilo juliet lima gamma';
$x .= 'beta beta kilo';
echo strlen($x);
