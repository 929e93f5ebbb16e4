<?php
$x = 'alpha juliet beta hotel alpha lima';
$x .= 'juliet hotel lima hotel delta beta';
$x .= 'golf lima india lima';
$x .= 'hotel hotel hotel lima delta golf juliet beta gamma gamma delta gamma';
$x .= 'gamma golf gamma kilo india beta alpha delta';
$x .= 'golf gamma foxtrot kilo foxtrot india gamma';
$x .= 'lima echo echo lima kilo gamma beta kilo golf kilo delta';
$x .= 'india delta golf';
$x .= 'beta lima foxtrot foxtrot';
$x .= 'kilo india echo echo';
echo strlen($x);
