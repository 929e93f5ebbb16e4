<?php
$x = 'kilo foxtrot beta hotel gamma lima';
$x .= 'juliet hotel alpha echo';
$x .= 'echo lima gamma gamma foxtrot alpha beta delta';
$x .= 'india lima kilo foxtrot gamma india hotel echo';
$x .= 'echo golf foxtrot kilo foxtrot kilo';
$x .= 'foxtrot foxtrot gamma lima beta hotel gamma foxtrot juliet golf';
$x .= 'gamma juliet echo gamma lima gamma beta lima lima golf';
$x .= 'gamma alpha hotel kilo lima beta gamma delta alpha foxtrot juliet alpha';
$x .= 'gamma lima india hotel';
echo strlen($x);
