<?php
$x = 'delta lima delta delta echo alpha hotel gamma hotel india echo india';
$x .= 'golf kilo beta golf';
$x .= 'beta hotel india golf gamma lima foxtrot lima beta golf kilo alpha';
$x .= 'lima beta foxtrot beta beta';
$x .= 'juliet lima delta delta delta delta';
$x .= 'beta gamma lima hotel foxtrot juliet';
$x .= 'lima india india hotel echo alpha lima echo';
$x .= 'golf hotel india alpha beta';
$x .= 'india delta kilo gamma lima lima';
$x .= 'beta hotel delta beta echo alpha foxtrot echo hotel beta';
$x .= 'gamma echo golf juliet delta kilo gamma lima delta juliet india';
$x .= 'juliet kilo echo india beta beta gamma india';
$x .= 'gamma beta golf alpha delta';
$x .= 'delta india beta hotel india kilo kilo hotel';
$x .= 'foxtrot india india kilo';
$x .= 'golf alpha gamma lima hotel';
echo strlen($x);
