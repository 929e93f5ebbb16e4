<?php
$x = 'beta delta delta beta gamma india alpha india delta alpha foxtrot lima';
$x .= 'echo echo lima hotel delta juliet golf hotel kilo india beta';
$x .= 'delta juliet delta kilo delta delta delta hotel kilo delta juliet golf';
$x .= 'foxtrot india lima foxtrot delta golf lima beta beta beta';
$x .= 'kilo india hotel kilo foxtrot';
$x .= 'india lima beta golf delta india alpha juliet foxtrot lima hotel lima';
$x .= 'beta kilo echo gamma alpha lima lima kilo lima gamma';
$x .= 'beta echo delta lima lima';
$x .= 'golf echo foxtrot india gamma alpha';
$x .= 'delta beta gamma golf india echo foxtrot delta delta echo india';
$x .= 'india juliet india gamma kilo hotel echo hotel echo foxtrot echo';
$x .= 'echo golf kilo lima gamma alpha foxtrot kilo alpha golf golf foxtrot';
$x .= 'echo lima foxtrot lima echo juliet delta kilo alpha';
echo strlen($x);
