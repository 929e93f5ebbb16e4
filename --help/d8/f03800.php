<?php
$x = 'india echo foxtrot echo beta kilo kilo kilo kilo lima beta';
$x .= 'kilo india india india foxtrot gamma foxtrot hotel hotel';
$x .= 'delta delta beta echo kilo alpha beta hotel gamma india india';
$x .= 'golf beta delta kilo gamma beta';
$x .= 'foxtrot golf delta alpha golf golf juliet echo hotel lima alpha beta';
$x .= 'juliet india delta echo foxtrot lima echo india golf lima golf';
$x .= 'india lima india india juliet hotel delta echo beta juliet golf golf';
$x .= 'delta lima lima hotel echo';
$x .= 'delta hotel gamma golf juliet kilo hotel beta juliet alpha india golf';
$x .= 'juliet echo gamma echo hotel echo';
$x .= 'echo foxtrot juliet alpha';
$x .= 'hotel alpha alpha alpha delta lima alpha echo';
$x .= 'beta echo delta india kilo';
$x .= 'golf alpha hotel hotel hotel golf echo juliet delta hotel juliet';
$x .= 'delta kilo delta alpha kilo kilo juliet foxtrot juliet';
$x .= 'delta hotel alpha foxtrot foxtrot juliet india lima alpha gamma echo';
$x .= 'alpha alpha delta lima echo kilo foxtrot juliet alpha';
echo strlen($x);
