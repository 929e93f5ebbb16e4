<?php
$x = 'delta beta delta golf hotel lima golf gamma delta';
$x .= 'beta hotel kilo kilo gamma kilo beta hotel';
$x .= 'india gamma juliet delta golf foxtrot india india delta juliet alpha delta';
$x .= 'kilo india beta kilo foxtrot';
$x .= 'golf foxtrot beta india juliet hotel beta juliet';
$x .= 'delta hotel delta alpha';
$x .= 'foxtrot gamma gamma';
$x .= 'foxtrot hotel golf golf kilo gamma hotel foxtrot golf alpha india';
$x .= 'alpha gamma kilo delta echo gamma';
$x .= 'foxtrot alpha beta golf hotel golf delta beta';
$x .= 'delta golf india echo';
$x .= 'juliet golf kilo gamma beta kilo india foxtrot';
echo strlen($x);
