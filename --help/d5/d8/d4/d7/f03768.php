<?php
$x = 'hotel beta lima foxtrot lima hotel echo india delta gamma';
$x .= 'delta hotel beta golf india';
$x .= 'foxtrot foxtrot lima golf alpha lima delta delta hotel golf lima';
$x .= 'echo golf juliet golf gamma foxtrot golf foxtrot beta golf lima';
$x .= 'lima alpha alpha india delta juliet echo';
$x .= 'alpha alpha gamma echo lima lima beta golf alpha';
$x .= 'echo hotel foxtrot india alpha kilo delta golf echo beta gamma';
$x .= 'foxtrot foxtrot alpha lima foxtrot echo golf delta foxtrot echo lima';
$x .= 'juliet gamma india juliet lima';
$x .= 'kilo hotel delta golf golf golf gamma gamma alpha delta';
$x .= 'kilo beta kilo india juliet';
$x .= 'echo lima golf';
echo strlen($x);
