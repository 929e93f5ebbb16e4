<?php
$x = 'alpha delta golf hotel golf golf';
$x .= 'delta lima hotel juliet kilo delta juliet kilo beta';
echo strlen($x);
