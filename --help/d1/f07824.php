<?php
$x = 'india juliet foxtrot hotel delta beta';
$x .= 'alpha golf gamma india golf golf delta lima lima kilo juliet';
$x .= 'echo beta foxtrot alpha beta hotel india';
$x .= 'delta echo delta alpha alpha echo hotel';
$x .= 'beta lima alpha india kilo hotel kilo hotel hotel delta';
$x .= 'juliet hotel alpha juliet foxtrot foxtrot gamma lima kilo beta delta juliet';
$x .= 'beta hotel beta echo alpha juliet beta echo echo lima beta lima';
$x .= 'india beta delta beta hotel';
$x .= 'gamma golf india lima juliet lima';
echo strlen($x);
