<?php
$x = 'kilo lima india delta';
$x .= 'juliet juliet beta hotel echo india echo';
$x .= 'juliet echo beta beta echo';
$x .= 'echo kilo golf hotel india';
$x .= 'beta hotel echo echo';
$x .= 'gamma gamma gamma lima beta echo kilo alpha hotel golf foxtrot';
$x .= 'foxtrot hotel hotel gamma';
$x .= 'delta kilo kilo lima beta beta gamma beta delta hotel gamma';
$x .= 'lima delta lima beta india golf golf juliet alpha juliet';
$x .= 'hotel hotel lima echo hotel lima foxtrot gamma kilo foxtrot';
$x .= 'foxtrot gamma golf lima hotel alpha';
$x .= 'gamma india golf golf lima hotel alpha';
$x .= 'hotel beta gamma india juliet alpha echo india golf india echo echo';
$x .= 'hotel alpha foxtrot kilo echo golf beta india lima juliet';
$x .= 'foxtrot echo gamma gamma alpha hotel lima alpha';
$x .= 'hotel delta kilo hotel echo gamma juliet india';
$x .= 'juliet alpha foxtrot gamma echo kilo foxtrot delta juliet india beta india';
echo strlen($x);
