<?php
$x = 'delta lima beta gamma';
$x .= 'alpha alpha golf hotel beta gamma lima';
$x .= 'hotel delta foxtrot';
$x .= 'alpha gamma india';
$x .= 'golf golf delta echo delta echo foxtrot gamma beta echo golf';
$x .= 'india foxtrot juliet alpha';
$x .= 'delta alpha gamma foxtrot foxtrot alpha juliet alpha golf alpha india';
$x .= 'beta golf foxtrot';
$x .= 'delta juliet foxtrot gamma lima lima hotel golf beta';
echo strlen($x);
