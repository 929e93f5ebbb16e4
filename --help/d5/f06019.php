<?php
$x = 'beta alpha delta delta juliet india gamma lima juliet gamma delta';
$x .= 'foxtrot india gamma delta alpha juliet kilo juliet india foxtrot delta';
$x .= 'golf kilo echo alpha juliet alpha alpha beta foxtrot hotel';
$x .= 'gamma golf gamma foxtrot golf india';
$x .= 'gamma echo echo golf delta echo foxtrot juliet';
$x .= 'beta lima hotel kilo beta gamma india gamma';
$x .= 'juliet beta hotel golf india delta';
$x .= 'alpha golf hotel kilo juliet hotel gamma india delta';
$x .= 'echo alpha beta gamma delta india alpha beta hotel beta';
$x .= 'india juliet golf echo alpha lima kilo hotel delta';
$x .= 'juliet alpha hotel hotel juliet echo alpha foxtrot delta';
$x .= 'juliet foxtrot delta delta hotel juliet india';
$x .= 'delta india golf foxtrot india';
$x .= 'golf echo foxtrot kilo lima lima beta';
$x .= 'foxtrot foxtrot foxtrot';
$x .= 'hotel india alpha beta india echo foxtrot foxtrot echo';
echo strlen($x);
