<?php
$x = 'delta kilo hotel kilo gamma';
$x .= 'hotel juliet foxtrot golf';
$x .= 'beta delta foxtrot foxtrot kilo golf';
$x .= 'gamma delta golf foxtrot kilo';
$x .= 'alpha juliet hotel gamma alpha foxtrot';
$x .= 'foxtrot golf beta delta india golf kilo golf gamma';
$x .= 'beta golf hotel kilo';
$x .= 'beta delta foxtrot juliet gamma gamma echo foxtrot';
$x .= 'lima india juliet hotel gamma delta beta gamma';
$x .= 'foxtrot hotel delta foxtrot juliet';
$x .= 'hotel alpha kilo gamma';
echo strlen($x);
