<?php
$x = 'delta foxtrot beta';
$x .= 'foxtrot lima alpha india gamma delta foxtrot';
$x .= 'delta india kilo gamma delta echo foxtrot foxtrot alpha gamma golf delta';
$x .= 'delta india beta juliet';
$x .= 'juliet india beta beta alpha kilo golf delta';
$x .= 'delta juliet gamma delta';
$x .= 'golf lima india golf alpha lima beta';
$x .= 'alpha gamma delta hotel hotel alpha hotel alpha delta';
$x .= 'delta hotel delta lima delta kilo juliet foxtrot gamma';
$x .= 'juliet kilo hotel foxtrot lima hotel delta india india lima foxtrot india';
$x .= 'kilo foxtrot beta gamma foxtrot juliet lima golf lima beta';
$x .= 'lima golf golf india echo foxtrot lima golf beta india hotel';
echo strlen($x);
