<?php
$x = 'india alpha foxtrot foxtrot foxtrot delta';
$x .= 'alpha foxtrot golf india golf';
$x .= 'delta india foxtrot hotel echo golf echo beta foxtrot alpha beta golf';
$x .= 'beta gamma delta golf delta foxtrot beta beta kilo hotel delta delta';
$x .= 'foxtrot gamma delta gamma delta echo juliet foxtrot';
$x .= 'delta foxtrot beta beta delta delta beta alpha echo foxtrot foxtrot';
$x .= 'alpha india juliet foxtrot delta echo echo';
$x .= 'lima kilo hotel';
$x .= 'echo lima golf';
$x .= 'beta delta india india juliet hotel kilo delta foxtrot kilo';
$x .= 'golf gamma delta kilo india';
$x .= 'india echo gamma beta foxtrot juliet delta kilo delta gamma india';
$x .= 'hotel golf india';
$x .= 'foxtrot juliet kilo delta lima';
echo strlen($x);
