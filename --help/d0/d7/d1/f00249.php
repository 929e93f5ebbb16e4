<?php
$x = 'alpha lima echo alpha juliet echo golf golf';
$x .= 'beta kilo golf beta juliet alpha echo gamma foxtrot';
$x .= 'delta echo alpha hotel golf lima juliet india';
$x .= 'echo juliet juliet india hotel beta';
$x .= 'golf kilo alpha lima gamma foxtrot alpha foxtrot golf golf';
$x .= 'delta juliet golf foxtrot';
$x .= 'golf foxtrot delta';
$x .= 'india lima echo lima foxtrot foxtrot juliet echo';
$x .= 'gamma hotel delta lima golf foxtrot gamma lima lima alpha';
$x .= 'juliet lima india kilo';
$x .= 'juliet golf india echo';
$x .= 'gamma foxtrot gamma alpha delta alpha';
echo strlen($x);
