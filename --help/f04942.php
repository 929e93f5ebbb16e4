<?php
$x = 'gamma lima gamma foxtrot golf hotel kilo';
$x .= 'beta echo india hotel hotel juliet gamma';
$x .= 'echo india delta delta';
$x .= 'alpha delta alpha foxtrot india india golf lima gamma hotel echo foxtrot';
$x .= 'kilo delta alpha hotel juliet foxtrot hotel echo echo lima';
$x .= 'juliet foxtrot gamma lima echo delta lima lima foxtrot juliet';
$x .= 'beta india hotel foxtrot delta';
$x .= 'hotel alpha foxtrot golf alpha india gamma';
$x .= 'beta india foxtrot';
$x .= 'alpha alpha golf gamma alpha foxtrot';
$x .= 'kilo gamma kilo kilo';
$x .= 'delta hotel hotel gamma alpha foxtrot gamma';
$x .= 'golf lima beta beta foxtrot echo golf';
$x .= 'foxtrot foxtrot gamma beta echo golf hotel golf delta';
$x .= 'echo alpha foxtrot';
$x .= 'lima foxtrot lima hotel golf juliet delta alpha india';
echo strlen($x);
