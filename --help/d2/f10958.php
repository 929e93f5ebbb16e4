<?php
$x = 'juliet beta echo kilo golf echo beta gamma india';
$x .= 'foxtrot kilo gamma delta india hotel india beta golf echo';
$x .= 'foxtrot beta india india lima beta india delta';
$x .= 'delta juliet juliet hotel golf golf';
$x .= 'juliet kilo beta hotel delta';
$x .= 'hotel alpha juliet juliet golf';
$x .= 'kilo hotel echo delta hotel foxtrot india foxtrot foxtrot beta';
$x .= 'kilo alpha foxtrot echo hotel echo kilo';
$x .= 'gamma gamma kilo echo alpha beta golf alpha';
$x .= 'echo lima echo';
$x .= 'kilo gamma echo delta delta india hotel golf india alpha';
$x .= 'india india delta juliet echo kilo alpha golf hotel india hotel';
$x .= 'echo india lima alpha beta lima delta gamma juliet';
echo strlen($x);
