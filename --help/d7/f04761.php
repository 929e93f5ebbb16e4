<?php
$x = 'beta gamma foxtrot foxtrot delta golf gamma kilo';
$x .= 'foxtrot golf india';
$x .= 'golf lima delta juliet echo';
$x .= 'delta gamma echo hotel kilo gamma delta foxtrot golf india delta delta';
$x .= 'india kilo gamma alpha kilo lima foxtrot';
$x .= 'gamma gamma juliet delta hotel india foxtrot lima';
$x .= 'golf delta india echo delta hotel delta';
$x .= 'juliet foxtrot echo golf';
$x .= 'echo lima golf hotel hotel echo echo';
$x .= 'alpha kilo juliet delta kilo beta golf golf';
$x .= 'alpha foxtrot echo golf kilo golf echo delta beta beta gamma';
$x .= 'alpha golf echo foxtrot echo foxtrot alpha';
$x .= 'juliet juliet gamma delta gamma';
echo strlen($x);
