<?php
$x = 'lima golf india beta juliet juliet gamma';
$x .= 'india golf kilo echo delta gamma';
$x .= 'foxtrot golf lima echo lima kilo lima echo juliet india';
$x .= 'echo juliet beta india beta hotel echo alpha alpha';
$x .= 'hotel kilo lima alpha lima juliet echo india echo kilo';
$x .= 'foxtrot beta hotel juliet';
$x .= 'juliet golf kilo alpha echo hotel hotel gamma kilo';
$x .= 'beta echo india lima';
$x .= 'echo gamma juliet alpha india foxtrot echo echo kilo golf india';
$x .= 'golf kilo delta alpha';
$x .= 'india delta india beta foxtrot gamma echo';
$x .= 'foxtrot alpha india india gamma echo hotel golf foxtrot delta india lima';
$x .= 'foxtrot beta lima delta echo';
$x .= 'echo juliet delta foxtrot juliet alpha foxtrot';
$x .= 'gamma kilo india gamma india india kilo echo kilo';
$x .= 'delta foxtrot hotel';
$x .= 'echo echo hotel foxtrot hotel hotel alpha india delta gamma alpha gamma';
echo strlen($x);
