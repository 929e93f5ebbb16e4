<?php
$x = 'beta delta foxtrot';
$x .= 'echo delta india alpha india gamma';
$x .= 'foxtrot india golf gamma hotel juliet delta foxtrot alpha alpha india foxtrot';
$x .= 'kilo golf gamma alpha delta delta hotel foxtrot lima golf juliet echo';
$x .= 'echo juliet lima echo lima';
$x .= 'kilo beta hotel echo hotel gamma golf gamma';
$x .= 'echo echo india hotel echo foxtrot echo gamma';
$x .= 'echo juliet lima beta foxtrot foxtrot juliet alpha juliet';
$x .= 'india alpha golf foxtrot hotel alpha gamma delta alpha lima gamma echo';
$x .= 'lima foxtrot foxtrot lima echo foxtrot echo india juliet';
echo strlen($x);
