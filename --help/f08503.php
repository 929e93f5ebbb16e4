<?php
$x = 'delta gamma echo';
$x .= 'delta beta lima delta foxtrot gamma echo golf';
$x .= 'india alpha kilo golf echo';
$x .= 'hotel beta golf golf alpha beta';
$x .= 'hotel foxtrot kilo delta golf golf juliet delta gamma';
$x .= 'beta kilo hotel india';
$x .= 'juliet alpha alpha india kilo india';
$x .= 'golf gamma foxtrot gamma foxtrot gamma kilo lima';
$x .= 'hotel hotel hotel delta india beta beta gamma alpha golf foxtrot';
$x .= 'gamma beta alpha golf kilo golf';
$x .= 'kilo lima kilo gamma';
$x .= 'echo echo golf golf lima delta foxtrot lima golf kilo';
echo strlen($x);
