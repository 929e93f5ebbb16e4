<?php
$x = 'beta hotel alpha delta foxtrot lima india golf juliet gamma hotel';
$x .= 'golf delta alpha kilo delta juliet foxtrot india foxtrot';
$x .= 'kilo beta delta delta delta juliet beta india golf lima alpha';
$x .= 'lima alpha juliet golf juliet alpha india kilo golf';
$x .= 'beta hotel golf delta golf golf foxtrot gamma';
$x .= 'lima echo juliet beta golf india kilo foxtrot juliet india lima';
echo strlen($x);
