<?php
$x = 'echo echo delta alpha gamma delta juliet kilo delta india';
$x .= 'foxtrot kilo alpha beta hotel juliet gamma foxtrot beta';
$x .= 'delta kilo juliet hotel india foxtrot';
$x .= 'india foxtrot juliet india';
$x .= 'gamma kilo echo golf hotel';
$x .= 'foxtrot beta kilo echo gamma';
$x .= 'hotel lima foxtrot echo gamma lima golf kilo echo kilo beta';
$x .= 'echo lima india lima hotel kilo juliet lima beta';
$x .= 'golf foxtrot echo echo foxtrot echo alpha hotel india foxtrot alpha';
echo strlen($x);
