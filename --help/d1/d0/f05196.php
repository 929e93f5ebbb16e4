<?php
$x = 'gamma beta india foxtrot echo hotel golf hotel delta alpha alpha';
$x .= 'foxtrot india delta';
$x .= 'gamma hotel echo foxtrot juliet alpha india india hotel';
$x .= 'hotel echo gamma hotel alpha lima juliet india beta india india gamma';
$x .= 'delta delta delta golf';
$x .= 'juliet beta kilo golf lima hotel';
$x .= 'foxtrot beta kilo';
$x .= 'juliet india echo beta delta beta gamma golf lima foxtrot';
$x .= 'hotel golf kilo hotel kilo juliet golf';
$x .= 'india kilo india';
$x .= 'beta hotel hotel golf alpha alpha alpha gamma foxtrot beta gamma kilo';
$x .= 'alpha lima hotel india golf hotel';
$x .= 'juliet delta juliet alpha gamma';
$x .= 'foxtrot kilo juliet hotel';
$x .= 'delta hotel india juliet kilo delta golf juliet golf hotel alpha';
$x .= 'india golf beta kilo echo juliet foxtrot gamma alpha echo beta beta';
$x .= 'hotel juliet hotel gamma foxtrot beta';
echo strlen($x);
