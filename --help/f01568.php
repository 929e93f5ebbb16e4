<?php
$x = 'gamma alpha echo kilo lima beta golf';
$x .= 'foxtrot lima beta lima india';
$x .= 'foxtrot kilo juliet golf alpha delta kilo alpha alpha foxtrot';
$x .= 'foxtrot beta echo beta gamma foxtrot';
$x .= 'india hotel gamma juliet gamma hotel echo kilo gamma';
$x .= 'delta hotel india echo delta';
$x .= 'kilo golf echo';
$x .= 'india golf kilo delta golf delta echo echo hotel lima delta golf';
$x .= 'golf echo foxtrot lima echo india india delta india';
$x .= 'juliet foxtrot kilo golf foxtrot lima lima india kilo juliet delta';
$x .= 'lima beta india hotel lima alpha foxtrot india';
$x .= 'gamma gamma hotel juliet beta hotel beta golf hotel gamma gamma delta';
echo strlen($x);
