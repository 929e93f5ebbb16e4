<?php
$x = 'alpha alpha delta golf';
$x .= 'alpha alpha beta alpha juliet delta alpha gamma beta golf';
$x .= 'juliet lima beta';
$x .= 'lima echo india echo golf foxtrot delta beta echo';
$x .= 'echo alpha india beta gamma hotel';
$x .= 'hotel lima alpha lima foxtrot kilo foxtrot hotel';
$x .= 'golf golf delta kilo kilo beta gamma gamma gamma echo alpha';
$x .= 'foxtrot delta beta hotel delta';
$x .= 'juliet echo juliet golf alpha echo india hotel';
$x .= 'lima beta juliet';
$x .= 'lima echo india alpha gamma golf lima echo juliet kilo';
$x .= 'foxtrot hotel hotel hotel gamma india india alpha golf foxtrot';
$x .= 'juliet delta echo golf echo alpha india lima juliet hotel';
$x .= 'beta india alpha foxtrot foxtrot gamma hotel alpha';
$x .= 'juliet gamma golf';
$x .= 'india beta echo kilo lima india delta delta hotel juliet';
$x .= 'delta delta delta';
echo strlen($x);
