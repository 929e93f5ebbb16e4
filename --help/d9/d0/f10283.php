<?php
$x = 'echo foxtrot foxtrot beta alpha kilo kilo alpha gamma juliet';
$x .= 'lima beta lima golf kilo hotel lima echo foxtrot echo echo echo';
$x .= 'india india india foxtrot golf lima juliet lima india';
$x .= 'beta india alpha alpha echo alpha foxtrot india hotel';
$x .= 'hotel golf foxtrot gamma echo echo foxtrot gamma kilo hotel lima beta';
$x .= 'golf delta lima golf hotel alpha kilo gamma hotel lima';
$x .= 'delta echo hotel india foxtrot lima juliet golf beta golf';
$x .= 'beta delta foxtrot alpha kilo echo beta golf beta echo lima';
$x .= 'juliet kilo alpha';
$x .= 'gamma kilo lima foxtrot';
$x .= 'foxtrot juliet echo echo';
$x .= 'echo alpha beta lima';
$x .= 'echo foxtrot kilo alpha lima lima';
echo strlen($x);
