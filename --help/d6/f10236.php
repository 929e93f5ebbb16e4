<?php
$x = 'foxtrot alpha hotel';
$x .= 'golf delta lima kilo golf golf golf golf kilo juliet kilo echo';
$x .= 'hotel foxtrot lima india kilo golf';
$x .= 'echo beta lima delta delta india delta foxtrot';
$x .= 'echo delta beta golf';
$x .= 'gamma hotel hotel lima hotel india golf delta';
$x .= 'golf juliet gamma beta';
$x .= 'hotel delta echo delta golf echo hotel hotel';
$x .= 'golf juliet hotel foxtrot alpha foxtrot beta kilo golf foxtrot';
$x .= 'alpha kilo foxtrot delta lima india';
$x .= 'alpha echo echo lima kilo';
$x .= 'india foxtrot alpha hotel foxtrot lima juliet echo echo';
$x .= 'hotel foxtrot india delta delta';
$x .= 'alpha gamma gamma juliet golf alpha gamma foxtrot';
$x .= 'alpha hotel hotel lima hotel foxtrot hotel echo delta beta echo foxtrot';
$x .= 'lima alpha india hotel kilo gamma alpha lima';
$x .= 'hotel golf kilo juliet';
echo strlen($x);
