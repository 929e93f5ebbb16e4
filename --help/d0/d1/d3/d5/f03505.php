<?php
$x = 'alpha lima hotel delta delta kilo india juliet alpha beta delta delta';
$x .= 'golf golf india india india lima echo';
$x .= 'alpha hotel golf lima golf lima kilo golf delta beta';
$x .= 'delta beta hotel foxtrot lima foxtrot kilo delta';
$x .= 'echo lima hotel beta lima alpha lima foxtrot beta alpha golf';
$x .= 'delta gamma beta';
$x .= 'gamma echo beta beta hotel beta';
$x .= 'india juliet hotel';
echo strlen($x);
