<?php
$x = 'delta india india golf echo gamma gamma delta foxtrot beta';
$x .= 'echo gamma india gamma gamma';
$x .= 'hotel kilo juliet delta delta alpha hotel alpha juliet beta';
$x .= 'echo foxtrot juliet kilo beta lima india lima beta gamma';
$x .= 'echo lima juliet lima foxtrot kilo hotel india delta hotel';
$x .= 'beta foxtrot foxtrot delta foxtrot alpha lima delta';
$x .= 'lima beta foxtrot india india alpha';
$x .= 'beta alpha gamma lima foxtrot juliet kilo gamma';
$x .= 'gamma alpha lima delta golf golf delta';
$x .= 'alpha echo juliet juliet beta kilo golf india lima echo golf';
$x .= 'gamma golf beta kilo beta juliet';
$x .= 'echo kilo india echo hotel delta echo lima';
echo strlen($x);
