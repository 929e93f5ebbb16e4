<?php
$x = 'echo echo hotel gamma foxtrot lima foxtrot';
$x .= 'alpha echo echo lima';
$x .= 'kilo kilo foxtrot juliet golf foxtrot india lima gamma hotel';
$x .= 'alpha echo alpha golf golf juliet kilo echo';
$x .= 'gamma gamma kilo foxtrot golf';
$x .= 'foxtrot hotel beta lima hotel delta kilo juliet juliet juliet delta kilo';
$x .= 'hotel echo india juliet hotel juliet echo';
$x .= 'alpha beta echo beta delta alpha gamma kilo india';
$x .= 'golf alpha india';
$x .= 'delta echo echo foxtrot golf juliet echo beta';
$x .= 'india delta golf lima golf gamma alpha foxtrot';
$x .= 'beta india kilo beta india delta delta beta';
$x .= 'india hotel lima echo echo alpha juliet beta echo india juliet';
$x .= 'hotel delta kilo alpha beta golf juliet gamma gamma alpha golf foxtrot';
$x .= 'beta lima beta gamma lima juliet golf';
echo strlen($x);
