<?php
$x = 'kilo gamma alpha alpha gamma kilo alpha';
$x .= 'echo gamma hotel juliet india beta juliet';
$x .= 'juliet hotel lima alpha lima gamma lima foxtrot foxtrot alpha';
$x .= 'alpha alpha india';
$x .= 'india foxtrot kilo lima golf alpha india gamma gamma';
$x .= 'kilo foxtrot echo foxtrot';
echo strlen($x);
