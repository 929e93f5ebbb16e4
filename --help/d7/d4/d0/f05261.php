<?php
$x = 'lima gamma alpha alpha delta beta hotel';
$x .= 'delta gamma foxtrot kilo gamma gamma india';
$x .= 'alpha hotel delta beta golf alpha hotel foxtrot lima beta';
$x .= 'delta lima juliet india hotel alpha juliet kilo beta hotel india echo';
$x .= 'juliet lima golf gamma india golf lima hotel echo beta';
$x .= 'golf beta beta';
$x .= 'delta echo alpha beta hotel echo';
$x .= 'delta kilo kilo echo india';
$x .= 'hotel india india golf foxtrot foxtrot';
$x .= 'alpha gamma foxtrot hotel beta india hotel kilo lima delta';
$x .= 'gamma hotel golf india kilo alpha hotel alpha kilo';
$x .= 'beta gamma beta kilo hotel kilo';
echo strlen($x);
