<?php
$x = 'golf beta golf golf';
$x .= 'alpha beta india hotel delta golf hotel';
$x .= 'delta echo kilo alpha hotel alpha golf golf india gamma';
$x .= 'echo golf golf kilo gamma alpha alpha';
$x .= 'alpha kilo hotel lima beta juliet golf';
$x .= 'lima juliet india india gamma golf juliet delta india golf';
$x .= 'kilo echo lima';
echo strlen($x);
