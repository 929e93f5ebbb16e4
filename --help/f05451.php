<?php
$x = 'india echo juliet alpha juliet gamma';
$x .= 'kilo lima lima delta kilo echo echo alpha alpha echo';
$x .= 'lima juliet delta india';
$x .= 'kilo foxtrot echo alpha foxtrot foxtrot beta juliet echo delta';
$x .= 'beta hotel kilo juliet beta india hotel hotel golf hotel kilo foxtrot';
$x .= 'foxtrot juliet kilo echo gamma juliet echo juliet';
$x .= 'gamma juliet golf alpha india gamma alpha gamma beta foxtrot golf gamma';
$x .= 'beta alpha lima golf golf juliet lima beta';
$x .= 'golf gamma kilo foxtrot echo kilo alpha alpha gamma golf kilo hotel';
$x .= 'alpha delta hotel delta golf kilo';
echo strlen($x);
