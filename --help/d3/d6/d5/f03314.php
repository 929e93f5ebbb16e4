<?php
$x = 'gamma india golf echo kilo kilo alpha golf juliet delta kilo';
$x .= 'beta delta kilo foxtrot foxtrot echo beta beta kilo';
$x .= 'hotel delta india lima';
$x .= 'alpha juliet hotel beta hotel';
$x .= 'india golf delta kilo juliet delta hotel juliet beta beta';
$x .= 'hotel foxtrot hotel golf beta golf';
$x .= 'juliet kilo delta golf alpha foxtrot alpha foxtrot';
$x .= 'india gamma beta delta delta kilo foxtrot juliet beta india gamma juliet';
$x .= 'juliet delta juliet juliet golf beta foxtrot foxtrot gamma juliet alpha';
$x .= 'alpha golf echo kilo delta golf juliet foxtrot delta delta beta echo';
$x .= 'kilo kilo india hotel beta juliet hotel';
$x .= 'lima beta alpha india gamma echo';
$x .= 'juliet beta hotel golf alpha alpha gamma gamma hotel juliet foxtrot juliet';
$x .= 'hotel gamma delta delta beta golf golf';
$x .= 'echo beta lima hotel juliet beta';
$x .= 'delta gamma foxtrot india beta beta india hotel';
$x .= 'hotel foxtrot juliet echo echo echo juliet kilo india delta';
echo strlen($x);
