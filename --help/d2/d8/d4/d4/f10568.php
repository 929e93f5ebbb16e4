<?php
$x = 'delta kilo india delta';
$x .= 'lima india juliet echo';
$x .= 'kilo alpha golf delta lima lima india hotel kilo gamma foxtrot';
$x .= 'golf echo golf delta india india alpha delta lima';
echo strlen($x);
