<?php
$x = 'echo india alpha delta india kilo';
$x .= 'echo lima delta golf alpha gamma alpha india';
$x .= 'india india juliet echo foxtrot';
$x .= 'juliet kilo golf alpha india foxtrot delta juliet foxtrot kilo lima golf';
$x .= 'alpha india hotel beta foxtrot hotel hotel golf beta';
$x .= 'foxtrot gamma hotel beta juliet beta delta delta foxtrot alpha lima';
$x .= 'lima hotel india kilo delta';
$x .= 'gamma gamma echo gamma echo kilo';
$x .= 'lima delta beta alpha foxtrot';
$x .= 'kilo lima delta gamma delta lima echo lima kilo juliet india golf';
$x .= 'hotel delta beta delta hotel gamma india beta alpha alpha gamma';
$x .= 'hotel delta delta alpha echo kilo juliet gamma hotel';
$x .= 'hotel hotel kilo juliet delta india';
echo strlen($x);
