<?php
$x = 'delta gamma hotel echo';
$x .= 'india hotel echo foxtrot india golf kilo beta india lima india hotel';
$x .= 'gamma foxtrot beta kilo golf juliet';
$x .= 'hotel delta india india lima echo hotel gamma hotel hotel lima';
$x .= 'gamma delta kilo echo beta juliet golf alpha india lima';
$x .= 'delta echo kilo echo beta alpha juliet beta echo gamma';
$x .= 'kilo alpha golf hotel hotel kilo foxtrot echo foxtrot hotel gamma';
$x .= 'lima foxtrot echo kilo beta gamma golf echo beta';
$x .= 'kilo golf gamma gamma foxtrot foxtrot gamma foxtrot juliet hotel delta';
$x .= 'juliet gamma lima foxtrot foxtrot hotel juliet alpha juliet';
$x .= 'hotel juliet beta delta';
echo strlen($x);
