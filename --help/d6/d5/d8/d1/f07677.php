<?php
$x = 'golf india foxtrot foxtrot lima india kilo india juliet delta';
$x .= 'foxtrot hotel gamma delta';
$x .= 'hotel gamma hotel beta gamma gamma beta hotel delta';
$x .= 'gamma hotel delta golf delta foxtrot india';
$x .= 'juliet gamma beta lima delta golf alpha hotel';
$x .= 'india beta alpha golf alpha india juliet';
$x .= 'beta echo juliet';
$x .= 'delta kilo india echo echo alpha hotel juliet india';
$x .= 'kilo golf alpha foxtrot kilo';
$x .= 'india golf echo beta hotel hotel lima kilo delta';
$x .= 'india golf delta';
$x .= 'alpha echo delta beta foxtrot alpha gamma';
$x .= 'india india beta lima kilo india india gamma foxtrot golf juliet';
$x .= 'delta gamma alpha india juliet india lima echo golf alpha india echo';
echo strlen($x);
