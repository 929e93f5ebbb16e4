<?php
$x = 'foxtrot foxtrot india hotel kilo kilo';
$x .= 'echo lima alpha';
$x .= 'juliet hotel echo delta golf';
$x .= 'alpha alpha gamma lima lima kilo golf lima golf golf lima delta';
$x .= 'india foxtrot foxtrot lima juliet foxtrot alpha foxtrot';
$x .= 'india kilo foxtrot kilo foxtrot delta';
$x .= 'kilo lima delta alpha lima alpha india kilo juliet foxtrot';
$x .= 'alpha echo golf echo delta';
$x .= 'gamma foxtrot beta beta alpha delta beta hotel delta delta hotel';
$x .= 'delta delta gamma beta gamma kilo kilo golf';
echo strlen($x);
