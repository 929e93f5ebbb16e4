<?php
$x = 'india india india';
$x .= 'hotel hotel delta echo hotel echo';
$x .= 'alpha hotel gamma';
$x .= 'foxtrot hotel beta lima golf kilo foxtrot';
$x .= 'golf foxtrot kilo beta foxtrot beta beta';
$x .= 'delta delta gamma juliet delta gamma';
$x .= 'delta hotel gamma beta juliet golf foxtrot';
$x .= 'lima juliet india golf beta alpha india golf india';
$x .= 'india kilo gamma gamma kilo india foxtrot lima alpha';
$x .= 'foxtrot golf kilo hotel beta';
$x .= 'foxtrot gamma golf golf delta foxtrot';
$x .= 'echo gamma beta golf delta kilo hotel gamma kilo foxtrot';
$x .= 'delta lima beta';
echo strlen($x);
