<?php
$x = 'india golf hotel';
$x .= 'lima alpha gamma alpha golf beta india golf beta';
$x .= 'delta lima hotel beta echo gamma india beta lima india';
$x .= 'alpha beta india foxtrot kilo lima';
$x .= 'juliet echo india alpha delta golf juliet alpha india gamma';
$x .= 'foxtrot india hotel foxtrot';
$x .= 'echo gamma beta';
$x .= 'delta india alpha hotel beta echo';
$x .= 'india kilo hotel delta echo beta';
$x .= 'hotel india juliet';
echo strlen($x);
