<?php
$x = 'alpha golf gamma lima juliet foxtrot lima gamma';
$x .= 'foxtrot kilo beta delta kilo hotel echo beta delta alpha';
$x .= 'alpha kilo kilo juliet juliet hotel juliet delta foxtrot foxtrot india delta';
$x .= 'lima alpha golf foxtrot echo india echo delta india alpha';
$x .= 'juliet delta echo india';
$x .= 'delta alpha golf golf hotel juliet gamma echo golf lima beta india';
$x .= 'alpha india juliet india india echo golf juliet delta india hotel delta';
$x .= 'echo echo juliet echo gamma delta lima beta hotel lima gamma echo';
echo strlen($x);
