<?php
$x = 'lima gamma beta gamma alpha kilo gamma juliet juliet gamma alpha echo';
$x .= 'foxtrot india kilo delta india';
$x .= 'delta echo lima hotel beta delta delta kilo beta lima gamma india';
$x .= 'lima echo india beta delta hotel';
$x .= 'foxtrot kilo foxtrot delta kilo';
$x .= 'gamma india india alpha juliet delta india alpha india';
$x .= 'kilo india foxtrot hotel echo delta beta';
$x .= 'lima gamma golf foxtrot';
$x .= 'gamma india lima gamma india foxtrot golf golf india gamma foxtrot';
$x .= 'india echo golf juliet echo echo hotel kilo alpha delta golf';
$x .= 'foxtrot alpha juliet juliet golf alpha foxtrot alpha';
$x .= 'alpha kilo lima kilo gamma foxtrot hotel juliet lima';
$x .= 'lima hotel gamma delta delta kilo juliet echo echo lima lima';
$x .= 'foxtrot hotel echo kilo lima lima gamma golf foxtrot echo';
$x .= 'foxtrot gamma hotel delta';
$x .= 'beta delta alpha foxtrot foxtrot alpha juliet india beta alpha foxtrot echo';
echo strlen($x);
