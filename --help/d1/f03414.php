<?php
$x = 'india delta alpha hotel delta golf kilo golf alpha';
$x .= 'golf beta juliet hotel kilo kilo juliet kilo hotel';
$x .= 'foxtrot hotel gamma lima india kilo foxtrot alpha';
$x .= 'gamma india hotel golf gamma alpha';
$x .= 'hotel india india foxtrot india india hotel kilo';
$x .= 'india beta golf golf lima delta juliet golf gamma india delta';
$x .= 'kilo hotel echo alpha gamma golf delta india foxtrot kilo juliet lima';
$x .= 'lima lima juliet echo';
$x .= 'hotel alpha lima';
$x .= 'beta hotel india alpha india hotel alpha golf foxtrot golf delta hotel';
$x .= 'beta hotel delta';
echo strlen($x);
