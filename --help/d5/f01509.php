<?php
$x = 'lima juliet kilo kilo juliet kilo beta';
$x .= 'india foxtrot echo foxtrot golf golf';
$x .= 'india hotel alpha india alpha';
$x .= 'juliet alpha juliet kilo kilo';
$x .= 'delta juliet juliet kilo gamma india beta india delta gamma india beta';
$x .= 'golf india foxtrot india foxtrot gamma echo kilo beta';
$x .= 'hotel beta hotel echo echo gamma alpha gamma foxtrot echo foxtrot alpha';
$x .= 'beta lima hotel';
$x .= 'kilo beta echo';
$x .= 'delta alpha lima foxtrot echo lima echo';
$x .= 'delta golf foxtrot golf lima delta';
$x .= 'gamma alpha india delta kilo golf echo foxtrot lima';
$x .= 'kilo india echo alpha india india echo';
$x .= 'hotel alpha india juliet delta foxtrot alpha echo foxtrot kilo alpha';
$x .= 'juliet kilo kilo echo delta india kilo';
$x .= 'alpha foxtrot alpha hotel kilo gamma kilo beta echo foxtrot hotel juliet';
echo strlen($x);
