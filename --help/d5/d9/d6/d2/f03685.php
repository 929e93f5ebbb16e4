<?php
$x = 'alpha delta golf kilo beta alpha juliet lima foxtrot hotel';
$x .= 'echo lima beta delta hotel alpha beta echo';
$x .= 'foxtrot foxtrot beta gamma delta gamma hotel delta';
$x .= 'foxtrot delta golf foxtrot gamma hotel hotel delta gamma india hotel';
$x .= 'gamma alpha golf foxtrot beta lima gamma golf lima delta alpha';
$x .= 'golf foxtrot lima hotel beta hotel echo lima echo delta gamma kilo';
$x .= 'foxtrot foxtrot foxtrot lima india hotel beta kilo lima';
$x .= 'kilo echo india beta foxtrot juliet delta india foxtrot beta kilo lima';
$x .= 'echo delta alpha delta lima';
$x .= 'hotel foxtrot hotel gamma golf golf';
$x .= 'foxtrot beta hotel beta echo delta foxtrot foxtrot golf foxtrot echo echo';
$x .= 'gamma kilo hotel gamma lima india gamma alpha kilo golf echo';
$x .= 'echo beta echo';
$x .= 'gamma gamma delta echo gamma';
$x .= 'alpha juliet foxtrot gamma juliet beta golf golf hotel beta lima foxtrot';
$x .= 'echo juliet juliet';
echo strlen($x);
