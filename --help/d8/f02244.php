<?php
$x = 'beta india gamma juliet india juliet alpha hotel india kilo lima kilo';
$x .= 'foxtrot echo golf echo india';
$x .= 'kilo india india foxtrot kilo alpha';
$x .= 'alpha india beta juliet echo gamma lima';
$x .= 'alpha delta beta golf hotel lima golf golf india delta';
$x .= 'delta india hotel beta hotel';
$x .= 'lima gamma juliet india kilo kilo gamma delta';
$x .= 'alpha india hotel juliet foxtrot foxtrot india lima echo gamma';
$x .= 'beta india india delta delta alpha echo';
$x .= 'foxtrot beta echo juliet';
$x .= 'hotel echo delta echo alpha echo beta juliet golf delta echo kilo';
$x .= 'golf hotel echo india golf india hotel delta foxtrot gamma echo beta';
$x .= 'hotel echo echo echo gamma';
echo strlen($x);
