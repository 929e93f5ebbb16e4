<?php
$x = 'foxtrot golf lima hotel alpha';
$x .= 'golf foxtrot foxtrot alpha beta hotel gamma kilo gamma golf';
$x .= 'india india gamma lima';
$x .= 'delta alpha golf foxtrot foxtrot hotel alpha juliet';
$x .= 'alpha juliet beta india delta delta gamma foxtrot hotel delta juliet';
$x .= 'hotel beta alpha gamma lima echo juliet alpha echo';
$x .= 'delta foxtrot hotel juliet';
$x .= 'juliet kilo juliet delta gamma alpha gamma india gamma juliet delta';
$x .= 'foxtrot alpha kilo echo golf';
$x .= 'lima beta delta india beta lima india kilo delta kilo';
$x .= 'foxtrot golf lima beta lima foxtrot';
$x .= 'beta delta gamma foxtrot';
$x .= 'juliet juliet gamma';
$x .= 'india foxtrot india beta juliet echo gamma';
$x .= 'kilo hotel gamma';
echo strlen($x);
