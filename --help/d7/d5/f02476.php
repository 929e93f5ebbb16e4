<?php
$x = 'india hotel kilo delta golf kilo juliet golf hotel juliet echo';
$x .= 'india golf echo';
$x .= 'delta hotel delta hotel alpha foxtrot echo india golf echo india';
$x .= 'gamma kilo gamma';
$x .= 'hotel juliet echo golf beta golf alpha';
$x .= 'alpha india echo lima india kilo india alpha';
$x .= 'lima alpha golf golf hotel echo lima india golf';
$x .= 'gamma juliet golf juliet echo';
$x .= 'alpha lima echo hotel india alpha echo gamma kilo alpha';
$x .= 'lima lima kilo india foxtrot hotel';
$x .= 'gamma juliet echo foxtrot kilo';
$x .= 'golf foxtrot india gamma golf beta delta foxtrot hotel';
echo strlen($x);
