<?php
$x = 'delta echo lima';
$x .= 'hotel golf beta';
$x .= 'beta juliet echo beta hotel lima';
$x .= 'alpha echo golf';
$x .= 'kilo juliet beta';
$x .= 'lima echo kilo kilo india echo';
$x .= 'delta foxtrot hotel echo gamma hotel foxtrot lima gamma golf juliet lima';
$x .= 'beta echo gamma hotel golf foxtrot juliet';
$x .= 'kilo juliet foxtrot golf india alpha india hotel lima golf';
$x .= 'foxtrot foxtrot lima india';
$x .= 'alpha delta india echo hotel foxtrot echo lima india';
$x .= 'lima hotel echo foxtrot';
$x .= 'gamma echo hotel';
$x .= 'india beta gamma golf alpha beta delta echo india';
echo strlen($x);
