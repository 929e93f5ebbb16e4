<?php
$x = 'echo kilo beta india beta kilo beta foxtrot alpha gamma';
$x .= 'beta echo delta lima gamma kilo hotel';
$x .= 'alpha echo kilo lima delta golf foxtrot';
$x .= 'golf foxtrot juliet lima golf gamma gamma foxtrot hotel india echo golf';
$x .= 'foxtrot echo juliet hotel delta echo kilo';
$x .= 'hotel india juliet kilo juliet foxtrot foxtrot gamma echo';
$x .= 'hotel alpha golf delta lima echo lima';
$x .= 'foxtrot golf lima india india';
$x .= 'golf gamma golf golf india beta hotel echo india';
$x .= 'alpha hotel foxtrot india juliet delta golf hotel alpha india golf alpha';
$x .= 'india juliet lima foxtrot alpha foxtrot';
$x .= 'foxtrot kilo echo delta echo golf beta';
$x .= 'foxtrot beta foxtrot echo india alpha golf foxtrot gamma';
$x .= 'kilo golf lima foxtrot delta juliet kilo';
$x .= 'kilo golf echo alpha beta kilo juliet gamma foxtrot juliet';
$x .= 'alpha juliet india hotel foxtrot gamma';
$x .= 'foxtrot foxtrot gamma echo golf delta echo lima';
echo strlen($x);
