<?php
$x = 'hotel echo kilo';
$x .= 'beta golf kilo lima gamma beta juliet kilo india';
$x .= 'beta delta delta hotel kilo alpha';
$x .= 'gamma golf juliet foxtrot juliet lima india kilo juliet';
$x .= 'hotel india alpha hotel golf';
$x .= 'delta foxtrot kilo hotel lima echo hotel alpha golf foxtrot delta alpha';
$x .= 'lima alpha kilo beta beta kilo hotel gamma alpha';
$x .= 'kilo juliet golf juliet beta echo juliet echo delta kilo india';
$x .= 'delta gamma echo alpha';
$x .= 'alpha echo india golf foxtrot delta foxtrot';
$x .= 'alpha delta india hotel beta juliet';
$x .= 'india hotel alpha golf echo delta golf hotel foxtrot gamma foxtrot';
$x .= 'beta india india echo echo hotel india';
$x .= 'kilo echo foxtrot gamma echo juliet india echo gamma kilo';
$x .= 'india lima india';
$x .= 'juliet alpha delta echo india echo juliet lima lima delta juliet juliet';
$x .= 'beta foxtrot foxtrot india';
echo strlen($x);
