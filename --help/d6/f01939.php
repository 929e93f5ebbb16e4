<?php
$x = 'lima golf juliet foxtrot';
$x .= 'alpha lima kilo foxtrot gamma foxtrot lima kilo hotel';
$x .= 'gamma gamma juliet kilo foxtrot golf foxtrot golf';
$x .= 'beta beta alpha golf alpha foxtrot juliet juliet hotel alpha delta';
$x .= 'hotel hotel kilo kilo lima';
$x .= 'lima hotel alpha hotel delta echo golf beta beta';
$x .= 'lima beta india golf india juliet delta gamma';
$x .= 'alpha echo hotel kilo juliet foxtrot golf';
$x .= 'alpha echo golf';
$x .= 'golf gamma india golf juliet juliet gamma beta golf';
$x .= 'echo hotel india';
echo strlen($x);
