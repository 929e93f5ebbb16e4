<?php
$x = 'delta delta gamma juliet beta alpha hotel india echo kilo lima';
$x .= 'foxtrot hotel kilo delta india beta echo golf india delta kilo lima';
$x .= 'alpha echo beta delta india foxtrot foxtrot lima india';
$x .= 'kilo lima beta hotel gamma gamma foxtrot india foxtrot';
$x .= 'juliet beta foxtrot juliet echo echo golf kilo beta hotel';
$x .= 'foxtrot india lima gamma india kilo foxtrot echo echo india beta delta';
$x .= 'alpha kilo gamma kilo beta lima kilo kilo hotel lima juliet alpha';
$x .= 'echo hotel foxtrot foxtrot echo kilo kilo lima lima';
$x .= 'alpha kilo lima hotel hotel india beta echo gamma beta india';
$x .= 'alpha alpha india echo';
$x .= 'gamma juliet lima golf lima hotel delta juliet echo';
$x .= 'foxtrot beta gamma beta echo';
$x .= 'echo alpha hotel';
$x .= 'gamma juliet delta golf juliet lima india lima alpha juliet';
$x .= 'echo alpha beta alpha hotel alpha juliet foxtrot golf beta lima';
echo strlen($x);
