<?php
$x = 'foxtrot kilo echo hotel beta echo india hotel foxtrot';
$x .= 'kilo kilo kilo beta beta delta india delta beta alpha';
$x .= 'beta india echo foxtrot beta foxtrot hotel';
$x .= 'beta golf gamma juliet golf alpha kilo echo';
$x .= 'lima delta delta echo';
$x .= 'india beta alpha echo delta alpha india hotel beta hotel lima hotel';
$x .= 'juliet foxtrot gamma lima foxtrot';
$x .= 'beta juliet lima india';
$x .= 'hotel juliet golf hotel';
$x .= 'juliet beta lima gamma india gamma juliet alpha gamma delta hotel foxtrot';
$x .= 'foxtrot alpha india';
$x .= 'kilo lima hotel gamma india';
$x .= 'india india gamma foxtrot india foxtrot beta echo lima gamma delta';
echo strlen($x);
