<?php
$x = 'alpha juliet gamma hotel beta delta';
$x .= 'india foxtrot kilo foxtrot hotel hotel juliet lima golf beta';
$x .= 'golf foxtrot india alpha alpha beta echo delta';
$x .= 'alpha kilo juliet lima kilo foxtrot hotel juliet golf echo hotel delta';
$x .= 'alpha foxtrot lima foxtrot kilo juliet delta juliet kilo';
$x .= 'echo gamma juliet foxtrot echo india india india kilo kilo lima foxtrot';
$x .= 'india juliet kilo gamma alpha foxtrot alpha alpha gamma india foxtrot juliet';
echo strlen($x);
