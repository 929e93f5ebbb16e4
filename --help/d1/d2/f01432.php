<?php
$x = 'alpha kilo lima lima golf kilo delta beta foxtrot gamma kilo beta';
$x .= 'golf juliet echo kilo delta india juliet hotel foxtrot';
echo strlen($x);
