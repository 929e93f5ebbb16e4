<?php
$x = 'delta gamma lima delta beta beta lima';
$x .= 'beta golf juliet kilo';
$x .= 'alpha kilo golf kilo foxtrot echo kilo alpha foxtrot india india';
$x .= 'hotel delta lima lima golf golf hotel foxtrot juliet kilo';
$x .= 'kilo golf delta echo foxtrot lima gamma delta';
$x .= 'beta foxtrot lima delta lima lima beta alpha foxtrot alpha beta';
$x .= 'juliet gamma alpha golf echo foxtrot alpha';
$x .= 'alpha delta juliet';
$x .= 'delta kilo beta lima india gamma gamma hotel';
$x .= 'gamma gamma foxtrot delta india beta lima beta juliet lima';
$x .= 'kilo kilo india kilo alpha juliet';
$x .= 'gamma alpha hotel delta';
$x .= 'beta golf kilo echo';
$x .= 'golf hotel delta beta hotel juliet india beta';
$x .= 'lima lima beta echo echo echo foxtrot beta juliet gamma hotel gamma';
$x .= 'gamma delta foxtrot';
$x .= 'foxtrot hotel foxtrot kilo india beta hotel lima india gamma golf';
echo strlen($x);
