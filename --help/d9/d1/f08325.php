<?php
$x = 'hotel alpha golf beta juliet hotel lima foxtrot';
$x .= 'hotel india beta golf beta lima foxtrot gamma echo alpha lima echo';
$x .= 'hotel gamma alpha india kilo foxtrot hotel juliet';
$x .= 'gamma golf gamma';
$x .= 'delta delta foxtrot delta foxtrot foxtrot';
$x .= 'gamma delta lima gamma india kilo golf golf delta';
$x .= 'lima delta echo kilo gamma delta beta alpha gamma alpha';
$x .= 'india lima golf beta kilo hotel delta foxtrot lima';
$x .= 'hotel gamma lima gamma india delta foxtrot alpha delta kilo';
$x .= 'echo juliet alpha gamma alpha kilo foxtrot lima kilo alpha beta lima';
$x .= 'gamma gamma juliet golf foxtrot hotel kilo echo beta foxtrot foxtrot hotel';
$x .= 'golf juliet beta kilo';
$x .= 'delta delta gamma beta india india gamma golf foxtrot india';
$x .= 'alpha gamma india beta';
$x .= 'lima delta gamma kilo hotel foxtrot echo delta gamma india beta';
$x .= 'golf kilo delta foxtrot kilo gamma beta alpha echo hotel';
echo strlen($x);
