<?php
$x = 'delta golf alpha golf golf india lima delta foxtrot alpha beta';
$x .= 'delta hotel delta hotel hotel';
$x .= 'alpha delta alpha foxtrot lima golf';
$x .= 'golf delta delta golf hotel india juliet alpha hotel lima echo';
$x .= 'lima hotel lima foxtrot india echo golf gamma hotel echo india';
$x .= 'india juliet juliet gamma alpha alpha lima gamma lima gamma';
$x .= 'golf juliet foxtrot beta kilo beta hotel gamma lima alpha hotel';
$x .= 'beta gamma lima echo gamma kilo foxtrot';
$x .= 'india foxtrot foxtrot foxtrot beta';
$x .= 'juliet golf alpha delta beta kilo lima delta';
$x .= 'alpha foxtrot gamma foxtrot lima hotel hotel hotel alpha alpha echo';
$x .= 'beta foxtrot delta echo beta lima kilo alpha echo alpha';
$x .= 'echo kilo foxtrot foxtrot gamma hotel delta india';
$x .= 'lima beta india delta golf echo delta kilo';
$x .= 'juliet kilo echo kilo';
$x .= 'foxtrot lima hotel lima alpha lima juliet juliet';
echo strlen($x);
