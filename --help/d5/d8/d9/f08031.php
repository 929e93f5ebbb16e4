<?php
$x = 'golf alpha echo';
$x .= 'foxtrot lima echo lima foxtrot kilo';
$x .= 'lima beta alpha india golf india alpha golf hotel kilo echo';
$x .= 'alpha juliet gamma gamma gamma gamma foxtrot beta alpha golf lima';
$x .= 'gamma india hotel';
$x .= 'gamma delta delta foxtrot delta golf juliet';
$x .= 'alpha foxtrot delta echo lima foxtrot kilo';
$x .= 'hotel golf golf golf delta delta foxtrot juliet golf juliet foxtrot juliet';
$x .= 'kilo golf delta gamma lima echo india hotel';
$x .= 'delta echo juliet beta golf kilo echo juliet lima lima';
$x .= 'gamma india echo hotel golf india beta';
echo strlen($x);
