<?php
$x = 'juliet echo delta gamma lima hotel echo echo';
$x .= 'golf gamma hotel delta alpha foxtrot india echo';
$x .= 'hotel alpha hotel golf beta golf foxtrot';
$x .= 'hotel beta golf lima juliet alpha golf echo gamma';
$x .= 'kilo kilo alpha';
$x .= 'delta alpha gamma echo hotel foxtrot hotel beta';
$x .= 'golf delta alpha alpha hotel kilo';
$x .= 'delta echo gamma india beta gamma beta hotel india';
$x .= 'delta foxtrot beta';
$x .= 'lima delta juliet alpha lima echo beta lima delta gamma echo golf';
$x .= 'echo beta delta echo golf beta golf beta echo delta';
$x .= 'hotel lima golf alpha';
$x .= 'hotel gamma echo';
$x .= 'delta echo echo echo';
echo strlen($x);
