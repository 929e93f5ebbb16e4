<?php
$x = 'juliet juliet india foxtrot foxtrot foxtrot hotel golf';
$x .= 'alpha lima hotel foxtrot echo foxtrot golf hotel alpha india lima echo';
$x .= 'hotel hotel lima gamma echo lima';
$x .= 'gamma hotel alpha juliet foxtrot juliet juliet';
$x .= 'golf juliet hotel foxtrot alpha india hotel delta beta foxtrot india india';
$x .= 'india echo delta delta foxtrot beta kilo beta alpha';
$x .= 'lima hotel echo kilo kilo alpha kilo lima golf delta gamma juliet';
$x .= 'golf echo kilo india delta juliet foxtrot golf kilo lima lima hotel';
$x .= 'kilo lima beta india delta juliet lima kilo foxtrot golf echo';
$x .= 'hotel golf gamma golf lima delta kilo hotel gamma gamma';
$x .= 'kilo lima kilo kilo juliet hotel hotel hotel kilo';
$x .= 'foxtrot beta kilo juliet';
$x .= 'foxtrot gamma foxtrot hotel kilo foxtrot';
echo strlen($x);
