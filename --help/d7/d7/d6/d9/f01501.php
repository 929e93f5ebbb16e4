<?php
$x = 'golf hotel lima juliet delta beta alpha alpha golf';
$x .= 'kilo kilo lima lima india golf';
$x .= 'lima gamma alpha gamma kilo hotel delta juliet india';
$x .= 'golf hotel beta juliet alpha beta hotel hotel hotel delta beta';
$x .= 'echo beta delta golf beta gamma golf foxtrot';
$x .= 'foxtrot delta alpha foxtrot';
$x .= 'foxtrot gamma juliet foxtrot lima alpha';
$x .= 'foxtrot juliet hotel beta foxtrot';
$x .= 'hotel gamma beta india alpha hotel hotel';
echo strlen($x);
