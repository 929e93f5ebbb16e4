<?php
$x = 'lima gamma echo alpha golf echo india beta foxtrot delta alpha alpha';
$x .= 'hotel kilo gamma echo alpha gamma foxtrot foxtrot lima alpha';
$x .= 'alpha beta foxtrot hotel hotel juliet alpha gamma alpha';
$x .= 'hotel juliet foxtrot alpha beta juliet golf echo juliet alpha';
$x .= 'beta beta india lima alpha delta foxtrot kilo juliet golf juliet';
$x .= 'golf alpha delta foxtrot alpha kilo alpha foxtrot kilo beta';
$x .= 'alpha india kilo hotel gamma gamma golf lima';
$x .= 'kilo golf hotel golf kilo golf india';
$x .= 'india golf delta india hotel';
$x .= 'hotel echo gamma beta india lima golf echo foxtrot india';
$x .= 'hotel india delta beta kilo lima golf kilo hotel kilo hotel';
$x .= 'beta lima beta kilo lima hotel';
$x .= 'gamma echo echo juliet india beta alpha beta';
$x .= 'beta hotel delta';
$x .= 'kilo gamma golf golf delta gamma kilo india delta';
echo strlen($x);
