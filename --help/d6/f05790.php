<?php
$x = 'foxtrot kilo kilo lima lima gamma kilo';
$x .= 'golf alpha golf india juliet beta';
$x .= 'beta echo foxtrot lima gamma delta echo foxtrot golf';
$x .= 'alpha alpha lima gamma lima';
$x .= 'golf echo golf kilo kilo kilo delta beta golf foxtrot juliet beta';
$x .= 'kilo alpha alpha kilo lima';
echo strlen($x);
