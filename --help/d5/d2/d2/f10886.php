<?php
$x = 'gamma juliet lima india alpha kilo';
$x .= 'golf india kilo alpha foxtrot kilo golf';
$x .= 'foxtrot echo gamma echo';
$x .= 'india echo alpha echo delta alpha foxtrot juliet hotel india gamma echo';
$x .= 'gamma golf foxtrot lima golf golf delta delta';
$x .= 'juliet foxtrot juliet india echo echo delta foxtrot';
$x .= 'juliet golf alpha juliet';
$x .= 'alpha india juliet echo kilo juliet gamma india';
$x .= 'alpha kilo juliet kilo';
$x .= 'delta golf gamma lima india';
$x .= 'hotel delta beta foxtrot india golf india india foxtrot';
$x .= 'golf lima lima hotel alpha juliet echo echo delta hotel';
echo strlen($x);
