<?php
$x = 'delta kilo foxtrot kilo hotel';
$x .= 'hotel alpha delta';
$x .= 'lima delta gamma kilo lima delta golf';
$x .= 'foxtrot juliet beta alpha kilo alpha delta india beta';
$x .= 'echo foxtrot india delta lima';
$x .= 'beta gamma india juliet delta';
$x .= 'lima kilo alpha kilo gamma alpha echo beta lima delta kilo india';
$x .= 'foxtrot foxtrot beta';
$x .= 'beta beta lima delta india hotel hotel juliet echo';
echo strlen($x);
