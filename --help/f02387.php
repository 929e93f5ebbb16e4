<?php
$x = 'foxtrot alpha golf';
$x .= 'lima kilo echo foxtrot india hotel lima alpha hotel golf hotel';
$x .= 'gamma golf foxtrot';
$x .= 'juliet lima golf delta';
$x .= 'foxtrot hotel beta lima golf foxtrot foxtrot hotel hotel';
$x .= 'alpha golf gamma india juliet hotel india beta echo gamma gamma juliet';
$x .= 'golf foxtrot golf golf';
$x .= 'lima juliet juliet gamma echo gamma echo golf delta kilo';
$x .= 'lima hotel beta echo beta alpha echo gamma gamma hotel echo hotel';
$x .= 'golf juliet juliet india india gamma foxtrot delta kilo golf hotel gamma';
$x .= 'gamma kilo gamma delta hotel juliet';
$x .= 'beta foxtrot lima beta hotel kilo golf delta kilo echo juliet';
$x .= 'india kilo beta beta alpha delta gamma gamma';
$x .= 'kilo lima juliet kilo juliet beta foxtrot india kilo kilo';
$x .= 'alpha hotel delta';
$x .= 'alpha gamma lima gamma juliet golf beta juliet hotel';
echo strlen($x);
