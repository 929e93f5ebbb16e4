<?php
$x = 'india india gamma delta echo';
$x .= 'golf golf hotel beta gamma hotel gamma';
$x .= 'foxtrot alpha echo beta gamma gamma beta india golf';
$x .= 'lima alpha gamma delta hotel juliet kilo alpha kilo india alpha';
$x .= 'alpha hotel hotel alpha gamma foxtrot india golf juliet';
$x .= 'gamma kilo india delta delta gamma india delta delta juliet alpha lima';
$x .= 'alpha juliet foxtrot kilo juliet india hotel foxtrot juliet';
$x .= 'delta hotel india beta golf echo';
$x .= 'echo beta delta alpha golf delta echo india india beta india gamma';
$x .= 'echo echo beta echo alpha lima';
$x .= 'golf hotel lima kilo';
$x .= 'hotel alpha foxtrot foxtrot foxtrot alpha golf juliet';
$x .= 'golf alpha beta india golf delta hotel delta lima';
$x .= 'juliet delta golf echo gamma echo gamma kilo delta alpha';
$x .= 'hotel kilo echo gamma foxtrot golf hotel';
echo strlen($x);
