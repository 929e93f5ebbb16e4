<?php
$x = 'lima beta delta beta foxtrot foxtrot delta alpha echo foxtrot hotel';
$x .= 'echo delta hotel foxtrot beta delta beta hotel lima kilo juliet echo';
$x .= 'golf golf delta india india beta kilo foxtrot india india delta';
$x .= 'kilo hotel delta';
$x .= 'hotel alpha delta kilo echo delta alpha kilo gamma echo juliet lima';
$x .= 'beta juliet juliet juliet foxtrot alpha kilo golf india beta alpha';
$x .= 'golf india kilo';
$x .= 'india foxtrot alpha gamma golf echo beta gamma india';
echo strlen($x);
