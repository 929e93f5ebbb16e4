<?php
$x = 'gamma juliet alpha beta kilo delta delta';
$x .= 'echo gamma kilo lima';
$x .= 'delta juliet beta gamma juliet gamma alpha delta beta';
$x .= 'juliet lima juliet gamma echo alpha india alpha hotel gamma echo';
$x .= 'india hotel golf foxtrot hotel foxtrot echo juliet alpha golf foxtrot';
$x .= 'beta beta kilo gamma kilo';
$x .= 'juliet gamma india delta';
$x .= 'delta juliet juliet beta lima alpha delta';
$x .= 'alpha hotel delta echo kilo kilo';
$x .= 'delta foxtrot foxtrot beta india hotel lima hotel';
$x .= 'juliet kilo foxtrot echo';
$x .= 'alpha india alpha kilo foxtrot beta echo gamma delta juliet';
$x .= 'gamma foxtrot kilo beta gamma golf echo golf';
$x .= 'hotel juliet hotel foxtrot golf';
$x .= 'foxtrot beta echo kilo echo delta delta lima india';
$x .= 'kilo juliet golf india juliet foxtrot alpha hotel';
$x .= 'golf india kilo echo';
echo strlen($x);
