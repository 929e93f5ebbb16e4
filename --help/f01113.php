<?php
$x = 'juliet hotel gamma foxtrot juliet';
$x .= 'foxtrot india hotel delta golf echo';
$x .= 'beta alpha beta beta';
$x .= 'india golf golf kilo juliet';
$x .= 'alpha lima beta hotel india beta juliet';
$x .= 'gamma juliet lima alpha juliet foxtrot';
$x .= 'golf foxtrot beta';
$x .= 'beta kilo gamma foxtrot gamma';
$x .= 'gamma delta echo india kilo beta foxtrot kilo alpha hotel';
$x .= 'alpha kilo juliet';
$x .= 'kilo gamma beta juliet hotel alpha';
$x .= 'juliet gamma lima juliet beta kilo beta foxtrot hotel foxtrot echo';
echo strlen($x);
