<?php
$x = 'delta gamma foxtrot alpha golf foxtrot echo kilo delta delta alpha';
$x .= 'golf hotel gamma gamma foxtrot';
$x .= 'kilo delta foxtrot';
$x .= 'kilo lima lima foxtrot';
$x .= 'golf beta kilo delta beta lima';
$x .= 'alpha delta alpha kilo beta';
$x .= 'alpha beta gamma india juliet delta beta beta beta golf';
$x .= 'foxtrot golf golf india';
$x .= 'foxtrot echo juliet echo kilo alpha';
$x .= 'india hotel hotel lima india hotel gamma alpha hotel delta echo juliet';
$x .= 'foxtrot kilo gamma echo alpha';
$x .= 'juliet delta hotel';
$x .= 'lima juliet echo';
$x .= 'lima lima beta kilo juliet kilo foxtrot juliet delta gamma kilo juliet';
$x .= 'gamma lima foxtrot alpha';
$x .= 'kilo delta hotel';
$x .= 'echo hotel juliet beta beta juliet lima juliet foxtrot alpha';
echo strlen($x);
