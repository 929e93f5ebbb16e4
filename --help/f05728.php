<?php
$x = 'foxtrot beta alpha juliet gamma gamma delta hotel gamma';
$x .= 'delta gamma golf golf delta echo juliet india';
$x .= 'juliet golf beta lima hotel gamma hotel juliet india alpha kilo';
$x .= 'gamma echo alpha lima lima beta golf';
$x .= 'india echo alpha';
$x .= 'foxtrot foxtrot hotel';
$x .= 'golf foxtrot foxtrot';
$x .= 'echo alpha delta delta kilo golf kilo india';
$x .= 'lima lima hotel alpha lima';
$x .= 'kilo delta echo';
$x .= 'beta delta lima hotel beta';
echo strlen($x);
