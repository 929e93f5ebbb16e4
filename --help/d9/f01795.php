<?php
$x = 'hotel beta golf foxtrot gamma';
$x .= 'gamma juliet hotel hotel beta hotel hotel foxtrot';
$x .= 'foxtrot delta juliet delta echo golf delta foxtrot golf golf foxtrot';
$x .= 'foxtrot delta hotel lima juliet hotel';
$x .= 'juliet kilo golf';
$x .= 'foxtrot foxtrot foxtrot juliet juliet';
$x .= 'alpha echo echo kilo';
$x .= 'hotel foxtrot lima gamma beta hotel delta golf juliet gamma';
$x .= 'kilo hotel india india kilo alpha kilo gamma gamma golf gamma juliet';
$x .= 'golf juliet echo hotel foxtrot alpha lima lima hotel';
$x .= 'delta juliet golf';
echo strlen($x);
