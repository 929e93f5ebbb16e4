<?php
$x = 'alpha hotel echo';
$x .= 'golf alpha kilo beta gamma';
$x .= 'juliet kilo hotel';
$x .= 'golf delta golf juliet golf';
$x .= 'hotel lima delta echo juliet delta beta gamma';
$x .= 'golf juliet golf lima lima gamma gamma';
$x .= 'gamma gamma alpha india hotel lima';
$x .= 'alpha hotel alpha golf hotel juliet hotel';
$x .= 'alpha juliet echo delta golf beta beta juliet golf kilo';
$x .= 'alpha delta alpha beta golf hotel gamma foxtrot juliet echo';
$x .= 'echo gamma echo foxtrot hotel echo golf beta';
$x .= 'echo juliet echo beta kilo hotel lima echo kilo gamma';
$x .= 'kilo lima lima';
$x .= 'alpha lima echo kilo hotel india';
$x .= 'gamma alpha india echo echo lima lima lima juliet kilo india echo';
echo strlen($x);
