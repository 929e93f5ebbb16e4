<?php
$x = 'gamma foxtrot juliet';
$x .= 'foxtrot gamma foxtrot lima lima hotel';
$x .= 'beta kilo hotel golf delta beta echo';
$x .= 'foxtrot delta juliet india delta';
$x .= 'gamma hotel delta hotel echo hotel lima';
$x .= 'gamma delta india gamma hotel kilo india golf foxtrot golf juliet kilo';
$x .= 'gamma echo foxtrot golf hotel hotel beta alpha beta';
$x .= 'hotel india india gamma kilo gamma gamma gamma';
$x .= 'juliet hotel foxtrot lima foxtrot alpha kilo juliet alpha echo juliet echo';
$x .= 'gamma beta india delta lima foxtrot india hotel hotel gamma beta golf';
$x .= 'hotel kilo foxtrot gamma beta';
$x .= 'hotel hotel lima beta';
$x .= 'juliet foxtrot beta kilo beta lima gamma golf kilo golf echo';
$x .= 'delta alpha juliet echo golf golf alpha';
$x .= 'beta india kilo india lima';
$x .= 'golf hotel alpha';
$x .= 'hotel hotel lima beta lima foxtrot foxtrot india juliet juliet juliet';
echo strlen($x);
