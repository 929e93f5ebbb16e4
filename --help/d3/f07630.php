<?php
$x = 'alpha lima kilo hotel echo foxtrot foxtrot golf';
$x .= 'beta india echo foxtrot golf golf juliet golf beta';
$x .= 'foxtrot lima hotel india lima delta golf india india delta lima juliet';
$x .= 'hotel delta gamma juliet';
$x .= 'delta india echo lima delta gamma golf gamma delta gamma hotel kilo';
$x .= 'india delta echo echo india golf foxtrot';
$x .= 'beta golf kilo juliet kilo golf lima juliet kilo';
$x .= 'alpha gamma alpha hotel';
$x .= 'gamma india delta kilo lima beta golf hotel echo alpha';
$x .= 'echo lima golf';
$x .= 'golf golf lima kilo gamma foxtrot foxtrot gamma golf';
$x .= 'kilo india juliet golf gamma foxtrot beta';
$x .= 'juliet beta india juliet juliet echo alpha';
$x .= 'foxtrot lima foxtrot golf gamma beta';
$x .= 'delta hotel alpha alpha kilo lima';
echo strlen($x);
