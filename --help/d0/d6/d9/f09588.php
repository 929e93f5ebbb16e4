<?php
$x = 'juliet india juliet kilo juliet delta gamma beta delta lima lima';
$x .= 'golf hotel golf gamma gamma beta juliet';
$x .= 'echo beta gamma gamma hotel beta juliet juliet delta';
$x .= 'juliet hotel foxtrot kilo hotel foxtrot hotel juliet echo';
$x .= 'hotel lima kilo india golf delta echo';
$x .= 'kilo juliet delta gamma beta lima juliet lima';
$x .= 'echo lima echo delta hotel delta juliet lima lima gamma alpha hotel';
$x .= 'delta gamma golf india hotel';
$x .= 'golf beta lima kilo delta lima beta kilo beta';
$x .= 'india alpha lima foxtrot juliet delta lima foxtrot beta lima hotel';
$x .= 'gamma golf foxtrot hotel alpha lima foxtrot beta';
$x .= 'golf golf lima gamma alpha golf beta golf kilo echo kilo';
$x .= 'delta echo lima beta golf kilo foxtrot lima delta';
echo strlen($x);
