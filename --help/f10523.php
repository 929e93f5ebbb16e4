<?php
$x = 'juliet hotel golf lima alpha alpha golf beta india';
$x .= 'delta golf foxtrot kilo delta echo';
$x .= 'delta gamma hotel alpha hotel alpha';
$x .= 'delta alpha alpha delta foxtrot';
$x .= 'golf india kilo gamma lima lima delta';
echo strlen($x);
