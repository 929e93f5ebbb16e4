<?php
$x = 'lima gamma beta echo juliet india';
$x .= 'hotel gamma echo gamma lima lima juliet alpha';
$x .= 'kilo gamma foxtrot kilo hotel gamma beta hotel golf alpha india';
$x .= 'golf delta kilo golf golf juliet echo foxtrot kilo alpha';
$x .= 'echo beta kilo foxtrot';
$x .= 'golf juliet beta delta golf kilo juliet juliet gamma hotel juliet kilo';
$x .= 'juliet juliet alpha lima echo beta beta golf alpha india';
$x .= 'foxtrot beta beta';
$x .= 'hotel delta echo juliet gamma kilo foxtrot india delta kilo lima lima';
$x .= 'juliet gamma golf kilo foxtrot gamma alpha alpha india delta delta';
$x .= 'gamma echo juliet delta beta delta foxtrot beta hotel echo';
$x .= 'delta alpha lima';
$x .= 'lima hotel golf';
echo strlen($x);
