<?php
$x = 'india beta golf golf kilo india kilo echo gamma';
$x .= 'india gamma lima delta gamma gamma foxtrot beta juliet';
$x .= 'gamma kilo juliet';
$x .= 'gamma golf foxtrot golf lima foxtrot foxtrot beta hotel hotel echo gamma';
$x .= 'kilo alpha golf alpha';
$x .= 'beta foxtrot echo beta foxtrot delta echo lima golf';
$x .= 'beta gamma juliet lima gamma gamma juliet juliet hotel delta india';
$x .= 'lima gamma alpha india';
echo strlen($x);
