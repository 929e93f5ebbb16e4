<?php
$x = 'echo juliet alpha beta';
$x .= 'foxtrot juliet india';
$x .= 'kilo delta alpha india beta juliet lima echo echo hotel';
$x .= 'delta india foxtrot alpha lima india alpha beta foxtrot foxtrot';
echo strlen($x);
