<?php
$x = 'kilo delta golf beta lima hotel beta';
$x .= 'beta lima beta echo delta beta hotel gamma gamma';
$x .= 'golf delta juliet alpha delta juliet beta delta lima';
echo strlen($x);
