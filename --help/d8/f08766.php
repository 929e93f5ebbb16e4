<?php
$x = 'gamma foxtrot gamma golf lima delta gamma hotel kilo';
$x .= 'kilo alpha foxtrot delta lima echo beta lima golf echo';
$x .= 'hotel delta india hotel foxtrot golf beta gamma echo india';
$x .= 'delta golf alpha lima hotel kilo kilo foxtrot kilo golf foxtrot gamma';
$x .= 'golf kilo gamma echo delta alpha alpha gamma india';
$x .= 'golf foxtrot kilo hotel foxtrot gamma';
$x .= 'delta alpha gamma delta alpha alpha foxtrot alpha lima';
$x .= 'beta gamma gamma lima echo golf echo gamma gamma gamma';
$x .= 'beta golf hotel alpha echo hotel lima alpha juliet golf';
$x .= 'hotel alpha golf';
$x .= 'alpha golf delta india';
$x .= 'hotel echo lima gamma golf beta echo';
$x .= 'kilo lima gamma golf lima alpha juliet beta golf delta foxtrot';
echo strlen($x);
