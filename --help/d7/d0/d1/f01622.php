<?php
$x = 'alpha hotel alpha india india lima india juliet hotel beta hotel golf';
$x .= 'juliet hotel india hotel alpha india echo echo foxtrot hotel';
$x .= 'alpha echo india delta alpha';
$x .= 'echo echo echo kilo delta foxtrot hotel delta lima';
$x .= 'golf gamma foxtrot alpha kilo beta lima';
$x .= 'juliet hotel gamma kilo juliet lima kilo kilo echo gamma';
$x .= 'delta juliet juliet gamma foxtrot gamma india juliet';
$x .= 'lima beta foxtrot hotel juliet';
$x .= 'lima golf lima hotel golf delta juliet kilo gamma golf';
$x .= 'foxtrot golf beta india';
$x .= 'hotel india lima delta';
$x .= 'juliet gamma kilo lima india delta delta gamma';
$x .= 'alpha alpha gamma delta hotel india foxtrot lima india';
$x .= 'india juliet gamma hotel beta delta';
echo strlen($x);
