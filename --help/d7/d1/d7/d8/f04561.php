<?php
$x = 'gamma lima hotel delta beta';
$x .= 'delta foxtrot delta gamma foxtrot golf juliet echo lima hotel';
$x .= 'alpha india hotel beta';
$x .= 'alpha beta hotel golf kilo lima hotel beta';
$x .= 'lima gamma kilo hotel golf golf golf';
$x .= 'juliet alpha echo lima foxtrot lima delta echo gamma india kilo gamma';
$x .= 'golf foxtrot juliet juliet gamma delta';
$x .= 'golf beta alpha';
$x .= 'delta kilo hotel golf echo kilo echo beta foxtrot golf gamma delta';
$x .= 'kilo alpha hotel india foxtrot alpha echo golf';
$x .= 'juliet alpha beta beta india';
$x .= 'hotel kilo india';
$x .= 'foxtrot hotel lima lima beta beta foxtrot india';
$x .= 'delta india juliet hotel hotel golf beta india juliet alpha gamma lima';
$x .= 'kilo hotel foxtrot juliet hotel delta golf delta kilo india delta juliet';
$x .= 'kilo beta echo gamma echo echo golf golf kilo';
$x .= 'delta foxtrot beta golf delta hotel golf alpha hotel india';
echo strlen($x);
