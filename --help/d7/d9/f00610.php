<?php
$x = 'beta delta kilo delta delta delta';
$x .= 'alpha hotel kilo lima beta echo india gamma delta hotel delta echo';
$x .= 'delta delta foxtrot lima delta echo india gamma lima';
$x .= 'gamma golf juliet delta';
$x .= 'golf golf delta';
$x .= 'kilo delta lima foxtrot juliet lima juliet hotel golf foxtrot';
$x .= 'echo gamma golf golf alpha lima gamma gamma';
$x .= 'foxtrot juliet hotel';
$x .= 'gamma beta beta juliet juliet echo lima india gamma kilo kilo foxtrot';
$x .= 'india juliet foxtrot';
$x .= 'golf juliet delta';
$x .= 'kilo hotel golf beta gamma delta delta gamma';
echo strlen($x);
