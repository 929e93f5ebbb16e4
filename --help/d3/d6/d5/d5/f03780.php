<?php
$x = 'lima hotel alpha';
$x .= 'juliet beta echo delta hotel';
$x .= 'kilo gamma golf hotel foxtrot lima hotel golf delta';
$x .= 'alpha gamma foxtrot delta gamma echo';
$x .= 'india beta gamma foxtrot delta';
$x .= 'lima delta juliet india juliet alpha juliet india foxtrot';
$x .= 'golf echo alpha';
$x .= 'hotel kilo delta foxtrot alpha lima gamma delta hotel golf kilo hotel';
$x .= 'lima india delta';
$x .= 'lima gamma hotel hotel india echo hotel gamma foxtrot alpha';
$x .= 'lima kilo echo golf echo beta kilo lima delta india lima lima';
$x .= 'juliet juliet gamma gamma gamma alpha delta gamma hotel alpha lima kilo';
$x .= 'beta lima golf alpha golf alpha kilo gamma india foxtrot alpha';
$x .= 'beta delta echo kilo echo alpha kilo gamma alpha india beta golf';
$x .= 'echo beta echo golf gamma alpha delta lima';
$x .= 'echo juliet alpha kilo hotel alpha lima juliet hotel foxtrot';
echo strlen($x);
