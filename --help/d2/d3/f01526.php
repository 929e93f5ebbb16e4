<?php
$x = 'gamma juliet india delta echo golf india kilo';
$x .= 'india lima echo';
$x .= 'alpha india delta india echo beta';
$x .= 'alpha foxtrot foxtrot echo kilo golf';
$x .= 'hotel india lima';
$x .= 'beta alpha echo hotel beta india echo foxtrot juliet gamma golf';
$x .= 'juliet golf golf gamma foxtrot lima hotel delta india';
$x .= 'golf delta alpha';
$x .= 'gamma golf foxtrot alpha lima gamma gamma juliet india kilo';
$x .= 'kilo alpha delta';
$x .= 'kilo foxtrot juliet echo gamma foxtrot india echo gamma india beta';
$x .= 'echo juliet juliet delta';
$x .= 'golf hotel foxtrot hotel delta india beta kilo';
$x .= 'echo lima gamma foxtrot echo gamma india alpha';
$x .= 'alpha golf delta juliet alpha hotel alpha golf foxtrot india';
echo strlen($x);
