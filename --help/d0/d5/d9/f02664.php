<?php
$x = 'echo gamma delta lima golf gamma';
$x .= 'kilo beta beta gamma delta delta golf';
$x .= 'golf beta india gamma foxtrot hotel delta juliet foxtrot lima beta';
$x .= 'delta alpha gamma';
$x .= 'kilo juliet beta india kilo lima echo';
$x .= 'alpha kilo lima india delta lima alpha golf delta juliet echo';
$x .= 'alpha kilo echo lima gamma kilo';
$x .= 'delta gamma delta india';
$x .= 'foxtrot delta india hotel gamma juliet';
$x .= 'beta juliet hotel india foxtrot juliet gamma delta gamma lima foxtrot beta';
$x .= 'alpha kilo juliet lima echo hotel beta lima kilo delta lima';
$x .= 'kilo delta juliet';
$x .= 'foxtrot beta echo lima';
$x .= 'hotel india kilo kilo juliet gamma alpha delta delta gamma';
echo strlen($x);
