<?php
$x = 'kilo gamma juliet foxtrot';
$x .= 'echo india juliet lima india golf beta beta india alpha';
$x .= 'hotel india juliet foxtrot beta delta hotel beta echo kilo india kilo';
$x .= 'kilo delta hotel gamma delta delta golf';
$x .= 'golf alpha golf beta alpha hotel kilo';
$x .= 'delta delta hotel lima echo hotel india golf juliet';
$x .= 'foxtrot delta india gamma alpha hotel echo juliet india';
$x .= 'beta delta foxtrot hotel echo';
$x .= 'foxtrot foxtrot echo golf kilo echo golf beta kilo alpha foxtrot gamma';
$x .= 'foxtrot juliet gamma gamma kilo golf hotel delta';
$x .= 'hotel juliet gamma hotel juliet hotel echo gamma lima juliet golf alpha';
$x .= 'kilo beta alpha alpha kilo hotel beta gamma echo beta delta echo';
$x .= 'hotel echo gamma alpha foxtrot india golf kilo beta kilo foxtrot foxtrot';
$x .= 'kilo kilo delta alpha kilo kilo hotel';
$x .= 'echo alpha kilo lima golf foxtrot delta hotel gamma';
$x .= 'gamma hotel gamma beta echo delta foxtrot india alpha kilo lima beta';
echo strlen($x);
