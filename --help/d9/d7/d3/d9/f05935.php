<?php
$x = 'kilo lima gamma beta juliet lima delta echo india golf juliet kilo';
$x .= 'kilo alpha hotel';
$x .= 'juliet juliet india foxtrot foxtrot kilo hotel golf echo foxtrot hotel';
$x .= 'beta india golf india juliet alpha delta';
$x .= 'golf lima beta gamma kilo delta';
$x .= 'foxtrot foxtrot gamma';
$x .= 'kilo beta kilo';
$x .= 'echo india hotel kilo';
$x .= 'alpha alpha gamma beta beta golf beta foxtrot';
$x .= 'juliet india alpha golf gamma hotel beta alpha juliet hotel delta';
$x .= 'lima alpha hotel gamma alpha india foxtrot';
$x .= 'india hotel gamma lima golf delta';
$x .= 'hotel foxtrot echo kilo golf delta hotel delta kilo';
$x .= 'gamma golf lima';
echo strlen($x);
