<?php
$x = 'echo india juliet beta echo kilo alpha beta alpha gamma';
$x .= 'alpha golf india gamma';
$x .= 'india echo gamma juliet';
$x .= 'hotel delta echo golf kilo kilo';
$x .= 'delta echo golf delta lima alpha beta delta';
$x .= 'hotel golf gamma alpha echo foxtrot kilo lima alpha beta lima';
$x .= 'foxtrot alpha delta lima juliet foxtrot hotel';
$x .= 'lima foxtrot alpha india delta delta lima';
$x .= 'hotel alpha lima golf golf echo juliet';
$x .= 'alpha golf india echo gamma foxtrot alpha echo';
$x .= 'golf india gamma golf golf golf alpha foxtrot';
$x .= 'lima juliet golf alpha kilo india';
echo strlen($x);
