<?php
$x = 'echo india juliet golf india golf beta hotel lima hotel foxtrot';
$x .= 'echo golf hotel india alpha hotel hotel juliet';
$x .= 'juliet gamma hotel juliet kilo echo delta foxtrot alpha india';
$x .= 'india india gamma golf golf gamma juliet echo lima';
$x .= 'hotel kilo alpha foxtrot lima lima beta golf alpha foxtrot kilo';
$x .= 'delta juliet alpha delta echo echo kilo lima golf';
$x .= 'hotel kilo foxtrot golf gamma hotel gamma hotel foxtrot';
$x .= 'gamma kilo hotel echo beta india golf';
$x .= 'hotel alpha beta echo kilo hotel echo golf beta';
$x .= 'kilo echo hotel beta kilo beta juliet alpha beta';
$x .= 'echo golf hotel alpha lima lima echo golf india gamma foxtrot';
$x .= 'hotel alpha lima india';
$x .= 'hotel lima lima echo foxtrot alpha lima beta gamma juliet';
$x .= 'india juliet lima kilo';
$x .= 'alpha kilo alpha echo hotel delta delta';
echo strlen($x);
