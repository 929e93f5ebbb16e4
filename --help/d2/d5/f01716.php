<?php
$x = 'echo foxtrot golf';
$x .= 'delta hotel juliet juliet delta';
$x .= 'kilo gamma gamma foxtrot';
$x .= 'alpha foxtrot beta';
$x .= 'gamma gamma gamma alpha golf';
$x .= 'hotel juliet alpha';
$x .= 'india lima echo juliet hotel hotel foxtrot foxtrot juliet echo juliet hotel';
$x .= 'india lima delta golf echo kilo kilo beta gamma alpha';
$x .= 'beta golf juliet delta golf kilo';
$x .= 'kilo hotel golf';
$x .= 'india golf hotel gamma hotel beta golf foxtrot alpha gamma echo';
$x .= 'kilo india golf';
$x .= 'gamma foxtrot alpha alpha lima hotel lima lima hotel delta golf kilo';
$x .= 'alpha kilo golf golf gamma foxtrot beta';
echo strlen($x);
