<?php
$x = 'alpha juliet kilo delta india';
$x .= 'delta delta india gamma india beta gamma india alpha golf';
$x .= 'golf golf lima india beta echo';
$x .= 'delta alpha hotel alpha alpha beta golf india alpha golf juliet kilo';
$x .= 'foxtrot juliet delta';
$x .= 'echo india india hotel echo hotel';
$x .= 'juliet echo kilo juliet gamma india gamma golf india';
$x .= 'foxtrot hotel delta foxtrot juliet';
$x .= 'beta beta india foxtrot kilo lima';
$x .= 'golf juliet beta golf foxtrot hotel india';
echo strlen($x);
