<?php
$x = 'gamma gamma india kilo gamma golf hotel delta alpha foxtrot hotel';
$x .= 'foxtrot foxtrot foxtrot india alpha gamma juliet lima alpha foxtrot delta';
$x .= 'echo alpha lima golf golf echo echo juliet kilo juliet foxtrot';
$x .= 'echo alpha lima gamma kilo delta kilo delta hotel juliet india';
$x .= 'lima hotel hotel beta foxtrot echo golf kilo india beta delta india';
$x .= 'juliet lima gamma lima lima juliet beta';
echo strlen($x);
