<?php
$x = 'india alpha foxtrot foxtrot juliet alpha foxtrot gamma';
$x .= 'foxtrot alpha hotel hotel';
$x .= 'lima beta delta delta kilo gamma golf hotel hotel foxtrot';
$x .= 'alpha lima india echo kilo';
$x .= 'kilo india india gamma lima lima foxtrot';
$x .= 'echo hotel hotel';
$x .= 'delta gamma india hotel lima';
$x .= 'india gamma hotel delta foxtrot';
$x .= 'echo gamma golf beta delta delta';
$x .= 'foxtrot juliet delta lima delta';
$x .= 'foxtrot echo kilo delta gamma gamma foxtrot lima foxtrot juliet alpha kilo';
echo strlen($x);
