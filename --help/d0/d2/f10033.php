<?php
$x = 'india foxtrot gamma foxtrot hotel golf india';
$x .= 'gamma echo golf golf hotel kilo kilo delta kilo';
$x .= 'beta hotel lima alpha lima kilo golf beta india lima alpha';
$x .= 'delta lima hotel kilo golf echo golf alpha india';
$x .= 'golf gamma echo echo foxtrot delta juliet foxtrot hotel golf kilo alpha';
$x .= 'juliet foxtrot kilo alpha juliet juliet echo kilo hotel echo';
$x .= 'hotel india kilo gamma';
$x .= 'india juliet gamma kilo alpha lima lima echo kilo foxtrot india beta';
$x .= 'alpha delta golf echo india foxtrot juliet echo golf';
$x .= 'juliet gamma alpha delta delta alpha delta foxtrot';
$x .= 'echo alpha juliet echo juliet delta delta';
$x .= 'hotel juliet echo foxtrot foxtrot';
echo strlen($x);
