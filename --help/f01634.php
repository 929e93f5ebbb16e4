<?php
$x = 'gamma beta gamma beta foxtrot';
$x .= 'foxtrot lima alpha juliet juliet golf india golf india foxtrot delta';
$x .= 'golf kilo lima india hotel golf india lima';
$x .= 'juliet foxtrot delta golf hotel';
$x .= 'beta hotel delta';
$x .= 'echo golf alpha delta';
$x .= 'beta foxtrot gamma lima lima lima hotel';
$x .= 'alpha delta juliet golf gamma golf kilo delta';
$x .= 'alpha juliet alpha gamma delta alpha echo beta juliet golf';
echo strlen($x);
