<?php
$x = 'delta kilo juliet';
$x .= 'echo lima lima';
$x .= 'gamma hotel delta juliet india juliet lima alpha hotel';
$x .= 'juliet india beta echo kilo';
$x .= 'juliet hotel kilo lima';
$x .= 'echo kilo beta echo lima alpha foxtrot delta';
$x .= 'juliet hotel hotel golf echo hotel juliet lima delta juliet gamma';
$x .= 'alpha gamma kilo lima hotel';
$x .= 'gamma golf kilo delta kilo hotel foxtrot beta kilo india hotel';
$x .= 'foxtrot juliet echo juliet juliet beta foxtrot golf kilo juliet';
$x .= 'lima lima foxtrot alpha beta';
$x .= 'golf beta juliet golf juliet beta juliet hotel foxtrot kilo delta';
echo strlen($x);
