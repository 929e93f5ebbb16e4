<?php
$x = 'golf lima kilo hotel';
$x .= 'kilo india hotel delta';
$x .= 'kilo kilo lima echo beta alpha hotel beta delta juliet golf';
$x .= 'kilo india golf foxtrot echo';
$x .= 'india juliet lima delta delta gamma hotel';
$x .= 'beta beta echo delta foxtrot alpha alpha juliet golf hotel';
$x .= 'beta foxtrot hotel hotel kilo';
$x .= 'beta alpha echo hotel';
$x .= 'kilo hotel gamma alpha kilo kilo hotel';
$x .= 'kilo alpha india kilo gamma kilo juliet';
$x .= 'india delta juliet hotel delta';
$x .= 'lima juliet golf beta kilo juliet foxtrot delta hotel delta juliet';
echo strlen($x);
