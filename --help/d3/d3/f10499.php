<?php
$x = 'hotel india golf alpha beta beta';
$x .= 'delta gamma delta alpha india delta echo lima juliet delta hotel';
$x .= 'golf kilo india hotel echo delta gamma alpha gamma lima kilo kilo';
$x .= 'hotel juliet golf lima delta lima delta';
$x .= 'alpha juliet juliet hotel india gamma foxtrot';
$x .= 'hotel juliet beta';
$x .= 'gamma alpha alpha beta golf delta kilo golf lima kilo india india';
$x .= 'echo juliet foxtrot beta delta foxtrot juliet kilo india india golf';
$x .= 'golf gamma kilo hotel';
$x .= 'india juliet foxtrot gamma hotel hotel kilo';
$x .= 'alpha golf golf india beta hotel lima delta';
$x .= 'gamma beta juliet juliet india juliet gamma delta hotel';
$x .= 'foxtrot gamma india alpha hotel gamma foxtrot hotel delta juliet alpha';
$x .= 'gamma foxtrot lima lima foxtrot beta juliet hotel foxtrot';
$x .= 'juliet juliet gamma echo delta kilo gamma india golf echo';
echo strlen($x);
