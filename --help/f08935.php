<?php
$x = 'foxtrot beta india beta echo gamma';
$x .= 'echo delta alpha delta foxtrot beta kilo alpha india delta';
$x .= 'beta hotel lima india golf kilo juliet';
$x .= 'india gamma alpha foxtrot delta kilo delta delta india';
$x .= 'alpha juliet lima india juliet echo';
$x .= 'india foxtrot kilo golf lima india beta hotel foxtrot';
$x .= 'gamma lima juliet gamma juliet india india kilo echo';
$x .= 'india hotel alpha foxtrot';
$x .= 'kilo gamma beta alpha';
$x .= 'alpha echo hotel';
$x .= 'foxtrot hotel foxtrot kilo beta delta kilo alpha kilo gamma kilo';
$x .= 'gamma echo gamma echo lima foxtrot delta';
$x .= 'beta foxtrot juliet gamma foxtrot golf hotel juliet';
$x .= 'echo golf echo delta lima echo hotel lima echo hotel india';
$x .= 'alpha hotel echo juliet kilo alpha';
echo strlen($x);
