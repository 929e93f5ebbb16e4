<?php
$x = 'india foxtrot lima kilo beta beta gamma india';
$x .= 'juliet golf golf gamma echo echo';
$x .= 'juliet golf alpha golf delta lima golf';
$x .= 'alpha beta gamma gamma';
$x .= 'echo kilo hotel lima delta lima echo alpha lima golf';
$x .= 'hotel echo juliet beta foxtrot foxtrot alpha alpha india lima';
$x .= 'kilo hotel hotel foxtrot foxtrot kilo echo echo delta golf';
$x .= 'echo alpha kilo foxtrot hotel';
$x .= 'foxtrot alpha echo hotel gamma';
$x .= 'juliet hotel delta kilo juliet hotel hotel';
$x .= 'alpha hotel golf alpha golf echo juliet india';
$x .= 'gamma hotel india delta delta kilo';
$x .= 'gamma juliet golf beta alpha foxtrot juliet kilo gamma echo delta';
$x .= 'alpha foxtrot alpha foxtrot golf delta echo';
echo strlen($x);
