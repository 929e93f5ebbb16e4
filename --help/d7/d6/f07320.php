<?php
$x = 'hotel gamma lima alpha india kilo delta';
$x .= 'delta alpha gamma delta hotel golf beta kilo alpha hotel';
$x .= 'gamma india india lima juliet india';
$x .= 'juliet echo delta golf lima hotel golf kilo kilo';
echo strlen($x);
