<?php
$x = 'juliet hotel golf gamma golf echo kilo beta beta lima';
$x .= 'juliet beta lima echo golf echo';
$x .= 'lima kilo foxtrot india delta hotel gamma hotel';
$x .= 'alpha hotel kilo echo lima lima india beta hotel foxtrot alpha lima';
$x .= 'echo beta delta alpha echo lima delta kilo india';
$x .= 'juliet lima foxtrot gamma echo beta alpha india';
$x .= 'beta echo gamma beta hotel hotel india hotel juliet kilo gamma kilo';
$x .= 'foxtrot juliet golf juliet lima echo lima gamma beta echo';
$x .= 'echo foxtrot hotel lima foxtrot beta beta foxtrot india echo kilo';
$x .= 'juliet alpha beta beta gamma golf golf beta beta';
$x .= 'foxtrot juliet hotel kilo foxtrot alpha kilo echo alpha';
$x .= 'echo india hotel delta alpha foxtrot foxtrot lima foxtrot';
$x .= 'echo lima foxtrot echo golf india lima foxtrot delta kilo foxtrot';
$x .= 'hotel foxtrot india';
$x .= 'lima lima delta lima beta foxtrot india foxtrot golf';
$x .= 'alpha delta foxtrot golf lima gamma alpha echo foxtrot';
echo strlen($x);
