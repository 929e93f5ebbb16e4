<?php
$x = 'juliet lima foxtrot echo hotel alpha echo foxtrot juliet';
$x .= 'alpha hotel lima india alpha kilo';
$x .= 'kilo hotel kilo delta alpha india golf juliet juliet beta';
$x .= 'beta lima kilo alpha foxtrot echo gamma juliet golf hotel echo';
$x .= 'gamma echo india foxtrot lima gamma delta hotel india hotel lima foxtrot';
$x .= 'alpha echo kilo foxtrot';
$x .= 'delta lima echo';
$x .= 'hotel beta beta delta echo alpha golf';
$x .= 'foxtrot hotel foxtrot foxtrot lima juliet beta juliet hotel';
$x .= 'echo lima delta lima delta';
$x .= 'india golf beta india beta';
$x .= 'foxtrot lima golf delta delta';
$x .= 'gamma golf juliet golf delta beta lima gamma';
echo strlen($x);
