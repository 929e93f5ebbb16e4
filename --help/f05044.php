<?php
$x = 'hotel delta hotel golf india kilo golf india foxtrot';
$x .= 'golf lima golf delta alpha juliet alpha echo';
$x .= 'hotel beta beta gamma india alpha lima';
$x .= 'lima delta kilo hotel hotel alpha hotel alpha alpha lima';
$x .= 'golf delta gamma echo lima india';
$x .= 'lima hotel hotel';
$x .= 'foxtrot kilo hotel foxtrot beta juliet beta';
$x .= 'lima gamma foxtrot juliet gamma delta india kilo echo golf echo';
echo strlen($x);
