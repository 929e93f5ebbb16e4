<?php
$x = 'alpha hotel delta lima india delta';
$x .= 'beta beta echo';
$x .= 'hotel delta golf';
$x .= 'kilo juliet india delta echo foxtrot lima alpha hotel';
$x .= 'beta india golf';
$x .= 'kilo india gamma beta hotel gamma lima echo hotel india india';
$x .= 'alpha beta delta delta foxtrot gamma delta golf delta';
$x .= 'juliet echo alpha foxtrot';
$x .= 'beta echo alpha foxtrot kilo beta';
$x .= 'hotel beta delta lima golf';
$x .= 'kilo echo juliet delta delta';
$x .= 'golf lima alpha hotel beta alpha golf lima lima';
echo strlen($x);
