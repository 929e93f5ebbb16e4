<?php
$x = 'juliet gamma india gamma foxtrot juliet gamma lima hotel gamma foxtrot echo';
$x .= 'alpha alpha golf juliet foxtrot delta alpha gamma kilo india hotel';
$x .= 'golf delta juliet delta';
$x .= 'alpha golf india lima delta lima alpha juliet delta juliet';
$x .= 'foxtrot foxtrot beta juliet india golf gamma foxtrot juliet hotel echo';
$x .= 'kilo alpha india gamma beta juliet gamma beta kilo foxtrot india';
$x .= 'beta golf kilo gamma hotel golf gamma juliet lima hotel kilo golf';
$x .= 'india lima alpha alpha echo alpha beta delta';
$x .= 'india golf gamma juliet foxtrot echo gamma hotel echo golf';
$x .= 'kilo echo lima beta kilo lima beta gamma lima';
$x .= 'hotel beta alpha india foxtrot foxtrot';
$x .= 'golf kilo hotel delta foxtrot juliet juliet';
$x .= 'golf foxtrot foxtrot hotel india lima echo beta juliet gamma kilo';
$x .= 'kilo echo echo foxtrot hotel juliet';
$x .= 'gamma delta alpha juliet alpha echo gamma alpha beta juliet gamma golf';
$x .= 'delta foxtrot foxtrot india juliet echo gamma golf juliet gamma';
$x .= 'foxtrot gamma beta alpha delta juliet delta echo india lima';
echo strlen($x);
