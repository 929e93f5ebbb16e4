<?php
$x = 'alpha delta golf foxtrot juliet';
$x .= 'kilo kilo foxtrot gamma golf foxtrot delta delta india lima';
$x .= 'hotel juliet beta';
$x .= 'foxtrot gamma india gamma beta golf beta juliet india lima juliet juliet';
$x .= 'delta hotel kilo gamma hotel india echo gamma kilo foxtrot';
$x .= 'india beta india echo golf india echo';
$x .= 'golf delta beta golf echo lima kilo gamma';
$x .= 'kilo hotel india alpha kilo';
$x .= 'gamma gamma lima foxtrot india foxtrot juliet';
$x .= 'india hotel india golf alpha lima kilo delta kilo golf';
$x .= 'foxtrot beta beta juliet';
$x .= 'echo beta alpha beta india delta alpha delta kilo gamma';
$x .= 'foxtrot gamma kilo';
$x .= 'alpha alpha lima foxtrot';
$x .= 'juliet juliet hotel delta lima juliet echo alpha echo hotel alpha';
echo strlen($x);
