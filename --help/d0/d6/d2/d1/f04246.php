<?php
$x = 'foxtrot foxtrot kilo india';
$x .= 'golf kilo alpha echo india delta';
$x .= 'golf hotel alpha hotel juliet juliet golf kilo india gamma';
$x .= 'kilo lima gamma';
$x .= 'foxtrot delta foxtrot';
$x .= 'beta gamma kilo';
$x .= 'juliet india beta beta gamma';
$x .= 'golf gamma alpha lima juliet echo golf delta';
$x .= 'juliet lima foxtrot hotel delta delta kilo juliet gamma india';
$x .= 'lima india golf echo juliet india foxtrot foxtrot golf delta foxtrot india';
$x .= 'alpha lima beta kilo echo india foxtrot delta delta kilo golf';
$x .= 'kilo golf foxtrot kilo alpha beta lima foxtrot kilo lima echo gamma';
echo strlen($x);
