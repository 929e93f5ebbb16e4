<?php
$x = 'lima gamma juliet';
$x .= 'kilo foxtrot golf foxtrot lima';
$x .= 'india delta hotel alpha';
$x .= 'beta beta gamma beta beta';
$x .= 'hotel delta gamma foxtrot delta golf delta foxtrot hotel beta hotel';
$x .= 'golf gamma golf india echo';
$x .= 'foxtrot juliet juliet lima delta gamma golf golf juliet';
$x .= 'hotel india india golf lima juliet juliet gamma kilo echo delta foxtrot';
$x .= 'beta delta beta kilo gamma';
$x .= 'golf foxtrot alpha juliet kilo hotel echo lima gamma alpha lima juliet';
$x .= 'beta kilo golf foxtrot';
$x .= 'echo beta golf gamma foxtrot gamma beta delta foxtrot lima lima';
$x .= 'juliet beta hotel beta india gamma lima india foxtrot alpha juliet alpha';
$x .= 'lima foxtrot delta alpha lima india echo foxtrot';
$x .= 'india gamma alpha alpha hotel alpha gamma';
echo strlen($x);
