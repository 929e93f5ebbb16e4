<?php
$x = 'gamma juliet lima beta foxtrot golf echo golf kilo';
$x .= 'hotel delta golf golf beta echo india hotel foxtrot juliet';
$x .= 'lima foxtrot juliet gamma juliet kilo';
$x .= 'alpha beta golf echo gamma golf';
$x .= 'juliet alpha india delta hotel juliet gamma foxtrot beta lima beta echo';
$x .= 'india golf golf alpha juliet india';
$x .= 'gamma kilo gamma gamma alpha lima';
$x .= 'lima hotel kilo juliet beta india echo india india juliet';
$x .= 'juliet kilo lima gamma foxtrot delta';
$x .= 'gamma india juliet india delta';
$x .= 'hotel golf india lima india';
$x .= 'india gamma delta gamma india lima echo gamma india';
$x .= 'golf golf alpha gamma delta beta';
$x .= 'gamma foxtrot gamma lima beta delta gamma beta delta beta golf';
$x .= 'echo gamma lima kilo golf foxtrot delta india alpha hotel';
$x .= 'hotel gamma india delta golf india golf juliet';
$x .= 'india hotel india foxtrot foxtrot delta alpha gamma juliet echo';
echo strlen($x);
