<?php
$x = 'kilo alpha golf golf alpha india golf foxtrot';
$x .= 'gamma kilo juliet lima beta foxtrot india delta hotel delta hotel';
$x .= 'beta delta juliet';
$x .= 'india lima juliet hotel';
$x .= 'echo echo kilo gamma golf lima juliet lima';
$x .= 'juliet alpha lima golf';
$x .= 'alpha gamma india golf';
$x .= 'gamma hotel golf gamma';
$x .= 'india india lima golf golf juliet foxtrot juliet kilo juliet golf';
$x .= 'foxtrot hotel foxtrot delta';
$x .= 'india gamma hotel alpha echo echo';
$x .= 'lima juliet juliet hotel lima foxtrot kilo golf';
$x .= 'foxtrot alpha beta';
$x .= 'gamma india foxtrot gamma echo golf beta juliet golf';
$x .= 'hotel india delta hotel beta beta delta';
echo strlen($x);
