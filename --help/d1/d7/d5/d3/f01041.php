<?php
$x = 'delta india kilo delta hotel';
$x .= 'lima delta gamma foxtrot echo golf';
$x .= 'hotel delta india juliet hotel lima';
$x .= 'juliet lima beta beta gamma india foxtrot india hotel kilo hotel echo';
$x .= 'gamma juliet golf echo lima hotel echo beta beta golf delta';
$x .= 'gamma echo lima beta delta echo golf golf';
$x .= 'juliet echo lima delta';
$x .= 'beta juliet beta foxtrot echo golf delta hotel kilo echo gamma';
$x .= 'echo hotel kilo alpha';
$x .= 'gamma alpha golf gamma delta india delta echo gamma';
$x .= 'beta juliet foxtrot alpha gamma foxtrot hotel india echo delta gamma';
$x .= 'lima echo india juliet foxtrot gamma hotel delta alpha';
$x .= 'foxtrot delta hotel echo delta alpha foxtrot juliet';
$x .= 'kilo lima india india echo delta delta delta';
$x .= 'delta beta beta alpha echo hotel beta';
$x .= 'echo echo delta echo kilo india india juliet alpha gamma foxtrot lima';
$x .= 'delta india echo beta foxtrot delta alpha echo india alpha lima';
echo strlen($x);
