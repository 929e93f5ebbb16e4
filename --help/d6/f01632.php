<?php
$x = 'lima echo hotel';
$x .= 'golf golf gamma beta hotel';
$x .= 'gamma golf echo foxtrot delta gamma lima';
$x .= 'echo kilo beta kilo lima alpha delta gamma';
$x .= 'beta hotel juliet india hotel echo';
$x .= 'golf delta gamma golf foxtrot foxtrot lima lima india juliet gamma';
echo strlen($x);
