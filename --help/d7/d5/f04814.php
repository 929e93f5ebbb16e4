<?php
$x = 'golf delta india alpha';
$x .= 'beta hotel echo india hotel lima foxtrot kilo alpha';
$x .= 'echo echo lima alpha delta hotel hotel beta echo';
$x .= 'kilo echo kilo gamma beta foxtrot delta lima delta';
$x .= 'foxtrot golf kilo echo gamma juliet alpha';
$x .= 'foxtrot foxtrot foxtrot echo';
$x .= 'juliet beta india alpha gamma foxtrot beta india';
$x .= 'gamma delta foxtrot juliet foxtrot gamma lima gamma';
$x .= 'golf juliet gamma gamma';
$x .= 'juliet alpha beta beta juliet golf kilo';
$x .= 'beta echo gamma delta juliet delta india india hotel delta alpha';
$x .= 'juliet golf foxtrot golf echo echo lima delta juliet beta hotel kilo';
$x .= 'kilo juliet lima kilo beta lima beta echo alpha';
$x .= 'kilo juliet echo echo alpha juliet delta hotel';
$x .= 'india gamma foxtrot kilo juliet kilo';
$x .= 'juliet gamma alpha india hotel alpha beta';
$x .= 'delta hotel delta foxtrot beta kilo foxtrot';
echo strlen($x);
