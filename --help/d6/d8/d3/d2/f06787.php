<?php
$x = 'lima echo hotel';
$x .= 'alpha hotel lima alpha lima delta';
$x .= 'foxtrot beta foxtrot gamma';
$x .= 'delta beta alpha kilo gamma beta foxtrot foxtrot delta gamma golf';
$x .= 'india gamma echo golf gamma hotel delta';
$x .= 'foxtrot foxtrot kilo india gamma alpha alpha hotel';
$x .= 'juliet hotel india gamma gamma hotel delta';
$x .= 'beta hotel foxtrot gamma juliet alpha golf echo juliet';
$x .= 'kilo lima kilo hotel kilo echo beta delta echo india beta';
$x .= 'lima delta alpha hotel alpha echo';
$x .= 'gamma delta juliet juliet india foxtrot delta kilo india alpha beta';
$x .= 'alpha juliet echo beta alpha hotel gamma';
$x .= 'delta golf alpha foxtrot gamma delta lima alpha';
$x .= 'juliet delta hotel golf';
$x .= 'kilo foxtrot beta beta alpha alpha golf lima delta juliet delta';
echo strlen($x);
