<?php
$x = 'golf hotel delta hotel beta gamma foxtrot lima beta';
$x .= 'india delta kilo';
$x .= 'beta lima lima golf alpha india alpha delta golf lima';
$x .= 'alpha hotel lima juliet alpha';
$x .= 'juliet foxtrot foxtrot delta juliet hotel gamma hotel delta';
$x .= 'echo beta beta foxtrot echo juliet foxtrot golf';
$x .= 'lima alpha gamma lima india';
$x .= 'alpha gamma lima foxtrot beta gamma echo';
$x .= 'india juliet beta beta hotel golf hotel';
$x .= 'india alpha golf hotel delta alpha delta gamma alpha juliet kilo beta';
$x .= 'echo echo hotel juliet foxtrot lima';
$x .= 'kilo delta hotel foxtrot juliet foxtrot hotel alpha beta beta';
$x .= 'india alpha hotel golf delta golf hotel lima';
$x .= 'echo golf lima golf hotel foxtrot beta juliet golf beta';
$x .= 'delta kilo hotel echo alpha beta delta india beta lima juliet';
echo strlen($x);
