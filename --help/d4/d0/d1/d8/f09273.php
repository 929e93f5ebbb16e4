<?php
$x = 'alpha hotel gamma echo delta juliet echo juliet';
$x .= 'golf foxtrot juliet foxtrot alpha';
$x .= 'echo delta gamma golf';
$x .= 'india alpha gamma delta lima lima delta hotel golf beta';
$x .= 'foxtrot golf delta echo hotel hotel echo';
$x .= 'beta foxtrot beta alpha';
$x .= 'gamma juliet kilo';
$x .= 'delta golf hotel';
$x .= 'alpha echo beta alpha kilo delta lima echo alpha alpha';
$x .= 'hotel foxtrot alpha juliet lima delta kilo hotel golf echo';
echo strlen($x);
