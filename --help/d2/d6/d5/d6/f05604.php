<?php
$x = 'india kilo alpha';
$x .= 'echo gamma kilo alpha beta alpha gamma lima india';
$x .= 'hotel foxtrot golf gamma india india golf delta beta juliet hotel';
$x .= 'golf golf gamma gamma';
$x .= 'alpha hotel hotel beta alpha beta echo echo india';
$x .= 'kilo echo hotel alpha';
$x .= 'golf kilo lima hotel delta alpha echo alpha foxtrot alpha india beta';
echo strlen($x);
