<?php
$x = 'lima gamma kilo delta';
$x .= 'lima foxtrot foxtrot kilo gamma delta india gamma gamma lima echo';
$x .= 'kilo lima hotel juliet juliet';
$x .= 'delta india lima lima echo alpha echo golf';
$x .= 'beta foxtrot juliet golf foxtrot';
$x .= 'lima hotel echo foxtrot golf echo golf hotel beta golf alpha';
echo strlen($x);
