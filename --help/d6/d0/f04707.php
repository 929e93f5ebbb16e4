<?php
$x = 'india juliet alpha';
$x .= 'gamma india foxtrot lima gamma juliet india';
$x .= 'lima india foxtrot foxtrot juliet alpha lima delta foxtrot beta lima';
$x .= 'alpha delta kilo juliet delta';
$x .= 'alpha juliet beta delta beta beta hotel alpha echo hotel';
$x .= 'india beta lima delta golf beta alpha delta hotel lima alpha';
$x .= 'delta kilo lima gamma delta foxtrot india';
$x .= 'alpha gamma beta kilo golf beta foxtrot foxtrot delta';
echo strlen($x);
