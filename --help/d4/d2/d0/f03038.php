<?php
$x = 'kilo juliet foxtrot delta delta india hotel';
$x .= 'beta foxtrot kilo';
$x .= 'beta india echo beta hotel kilo lima';
$x .= 'foxtrot golf beta gamma delta lima';
$x .= 'juliet lima kilo foxtrot india hotel alpha alpha juliet india';
$x .= 'alpha lima india beta delta beta';
$x .= 'lima hotel foxtrot india delta beta lima lima foxtrot juliet';
$x .= 'delta lima delta beta golf india';
$x .= 'golf india lima delta delta echo echo golf alpha lima juliet';
$x .= 'golf kilo lima india delta';
$x .= 'gamma delta gamma foxtrot delta kilo hotel lima india kilo juliet delta';
$x .= 'alpha juliet lima gamma gamma hotel golf india beta kilo lima echo';
$x .= 'golf lima delta india foxtrot golf alpha kilo';
$x .= 'gamma juliet india alpha';
$x .= 'echo kilo alpha';
echo strlen($x);
