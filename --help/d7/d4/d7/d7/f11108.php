<?php
$x = 'golf golf alpha juliet echo golf foxtrot kilo';
$x .= 'gamma india india india juliet beta delta beta golf india';
$x .= 'foxtrot juliet foxtrot delta juliet juliet';
$x .= 'juliet golf india india kilo hotel gamma echo beta hotel';
$x .= 'gamma gamma india india gamma beta india beta juliet beta';
$x .= 'beta echo gamma foxtrot foxtrot delta delta hotel golf foxtrot kilo delta';
$x .= 'beta hotel kilo lima hotel echo delta golf india golf delta';
$x .= 'hotel beta beta juliet hotel';
$x .= 'golf alpha foxtrot kilo echo foxtrot india kilo gamma echo hotel juliet';
$x .= 'hotel foxtrot gamma delta golf delta';
$x .= 'gamma beta beta beta';
$x .= 'juliet hotel juliet hotel delta hotel india echo';
$x .= 'kilo kilo india golf hotel beta echo lima gamma';
$x .= 'golf alpha india beta alpha alpha lima lima foxtrot foxtrot lima';
$x .= 'lima gamma gamma golf hotel';
$x .= 'kilo india juliet alpha lima juliet delta hotel hotel kilo';
$x .= 'beta hotel golf';
echo strlen($x);
