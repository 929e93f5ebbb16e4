<?php
$x = 'alpha foxtrot kilo echo hotel delta lima hotel lima india hotel juliet';
$x .= 'delta golf kilo foxtrot india kilo beta lima delta lima';
$x .= 'alpha hotel foxtrot india india';
$x .= 'golf gamma golf juliet foxtrot juliet lima';
$x .= 'delta lima foxtrot india golf gamma beta gamma alpha';
$x .= 'india echo alpha delta gamma alpha kilo';
$x .= 'india foxtrot delta beta echo lima foxtrot hotel echo gamma kilo lima';
$x .= 'kilo kilo india juliet juliet beta beta hotel hotel juliet foxtrot';
$x .= 'echo beta alpha kilo';
echo strlen($x);
