<?php
$x = 'alpha hotel hotel golf echo kilo golf echo';
$x .= 'alpha foxtrot lima echo foxtrot';
$x .= 'foxtrot lima gamma gamma foxtrot lima echo delta beta golf lima alpha';
$x .= 'beta india hotel delta golf hotel juliet gamma beta lima';
$x .= 'golf gamma beta lima hotel kilo golf delta gamma';
$x .= 'beta foxtrot india kilo foxtrot golf delta juliet';
$x .= 'golf alpha juliet kilo';
$x .= 'foxtrot foxtrot golf';
$x .= 'gamma hotel juliet';
$x .= 'gamma delta golf juliet hotel alpha foxtrot golf beta kilo hotel';
echo strlen($x);
