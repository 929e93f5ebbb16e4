<?php
$x = 'echo foxtrot gamma delta juliet golf lima';
$x .= 'golf lima gamma';
$x .= 'foxtrot delta juliet hotel india golf beta kilo alpha hotel echo';
$x .= 'beta hotel india alpha alpha foxtrot hotel delta';
$x .= 'golf india hotel india juliet';
$x .= 'alpha gamma kilo lima echo gamma foxtrot juliet juliet';
$x .= 'india echo alpha';
$x .= 'foxtrot kilo alpha lima india golf lima hotel';
$x .= 'echo gamma kilo alpha foxtrot lima kilo';
$x .= 'juliet delta beta delta hotel golf kilo';
$x .= 'beta foxtrot foxtrot delta india golf beta beta beta echo beta';
$x .= 'alpha gamma juliet echo hotel alpha juliet hotel beta alpha alpha gamma';
$x .= 'lima beta lima gamma kilo juliet beta';
$x .= 'delta gamma golf foxtrot gamma juliet echo hotel alpha';
$x .= 'alpha foxtrot beta gamma juliet echo delta beta beta foxtrot juliet';
$x .= 'echo gamma echo hotel delta gamma delta alpha';
echo strlen($x);
