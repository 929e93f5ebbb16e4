<?php
$x = 'india delta alpha beta';
$x .= 'hotel india foxtrot kilo golf lima india echo hotel india kilo echo';
$x .= 'foxtrot juliet echo alpha kilo juliet';
$x .= 'beta golf delta beta gamma foxtrot delta kilo';
$x .= 'kilo beta delta kilo kilo hotel india lima golf echo foxtrot';
$x .= 'delta delta alpha gamma';
$x .= 'echo echo alpha lima echo';
$x .= 'hotel kilo kilo echo alpha';
$x .= 'beta juliet golf kilo lima lima gamma hotel beta';
$x .= 'alpha india golf beta gamma india kilo gamma gamma golf alpha';
$x .= 'hotel delta delta golf foxtrot hotel';
$x .= 'kilo kilo alpha alpha echo hotel beta lima hotel india';
echo strlen($x);
