<?php
$x = 'delta beta delta delta india juliet beta foxtrot golf';
$x .= 'gamma delta india golf hotel india golf';
$x .= 'echo echo alpha juliet foxtrot india juliet golf delta golf';
$x .= 'alpha hotel delta';
$x .= 'foxtrot beta kilo lima india foxtrot delta gamma juliet echo delta';
$x .= 'juliet india india hotel golf alpha hotel golf india';
$x .= 'gamma lima golf';
$x .= 'gamma echo echo hotel alpha lima';
$x .= 'india kilo india foxtrot echo lima hotel kilo foxtrot';
$x .= 'alpha india lima hotel juliet gamma alpha india golf lima delta';
$x .= 'india kilo alpha alpha kilo golf lima echo gamma alpha';
$x .= 'delta hotel delta juliet echo echo delta hotel juliet';
$x .= 'hotel juliet gamma juliet lima';
$x .= 'kilo foxtrot alpha juliet kilo beta';
$x .= 'beta alpha alpha echo india golf delta beta golf alpha juliet';
$x .= 'india juliet india foxtrot gamma beta golf golf kilo india delta';
echo strlen($x);
