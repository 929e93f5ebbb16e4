<?php
$x = 'golf echo alpha golf alpha india';
$x .= 'lima kilo lima kilo alpha delta lima beta hotel echo hotel echo';
$x .= 'alpha alpha delta kilo';
$x .= 'delta kilo beta kilo gamma echo gamma';
$x .= 'beta lima gamma juliet echo juliet golf gamma beta';
$x .= 'foxtrot alpha delta foxtrot india lima hotel';
echo strlen($x);
