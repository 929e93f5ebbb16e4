<?php
$x = 'golf golf alpha hotel india lima india beta juliet india echo gamma';
$x .= 'delta echo beta lima beta echo delta golf alpha hotel hotel';
$x .= 'delta india hotel lima lima beta foxtrot';
$x .= 'hotel gamma hotel foxtrot';
$x .= 'golf golf beta juliet alpha india';
$x .= 'golf golf lima gamma foxtrot delta echo juliet golf delta delta';
$x .= 'juliet echo gamma kilo juliet kilo lima hotel foxtrot beta beta';
$x .= 'foxtrot hotel beta beta';
$x .= 'juliet golf echo echo gamma hotel delta gamma golf';
$x .= 'kilo kilo echo';
$x .= 'hotel echo gamma alpha juliet juliet golf alpha';
$x .= 'alpha alpha kilo';
$x .= 'alpha lima kilo lima foxtrot india foxtrot gamma echo hotel kilo';
echo strlen($x);
