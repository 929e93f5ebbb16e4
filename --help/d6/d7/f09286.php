<?php
$x = 'hotel gamma beta gamma echo india beta gamma gamma lima juliet';
$x .= 'lima beta foxtrot hotel juliet hotel hotel';
$x .= 'lima lima hotel beta delta foxtrot beta foxtrot delta echo foxtrot';
$x .= 'alpha lima echo gamma juliet echo delta';
$x .= 'beta alpha hotel delta echo alpha gamma foxtrot lima delta india';
$x .= 'echo gamma india india hotel echo juliet gamma hotel';
$x .= 'juliet alpha india hotel kilo echo hotel beta golf juliet beta';
$x .= 'beta lima foxtrot juliet golf beta gamma golf kilo';
$x .= 'juliet hotel india india golf echo foxtrot india';
$x .= 'golf echo gamma gamma foxtrot juliet hotel alpha alpha hotel';
$x .= 'juliet alpha echo gamma foxtrot foxtrot';
echo strlen($x);
