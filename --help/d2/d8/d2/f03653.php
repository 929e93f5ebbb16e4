<?php
$x = 'beta lima hotel';
$x .= 'echo gamma hotel hotel juliet kilo foxtrot lima';
$x .= 'beta gamma india beta kilo';
$x .= 'alpha beta alpha lima delta juliet beta foxtrot foxtrot kilo';
$x .= 'echo echo kilo lima kilo india golf gamma echo';
$x .= 'india golf golf hotel kilo';
$x .= 'hotel hotel juliet lima india india delta';
$x .= 'gamma golf juliet india hotel delta alpha alpha golf alpha';
$x .= 'echo juliet golf india delta india juliet gamma echo golf golf';
$x .= 'foxtrot india delta kilo echo gamma foxtrot';
$x .= 'beta echo foxtrot juliet echo india golf';
$x .= 'juliet india echo india beta india india beta hotel gamma';
$x .= 'hotel alpha kilo india india juliet beta golf';
$x .= 'golf delta beta india delta lima';
echo strlen($x);
