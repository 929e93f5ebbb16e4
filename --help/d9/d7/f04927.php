<?php
$x = 'golf foxtrot echo delta gamma india delta hotel';
$x .= 'delta gamma delta india kilo beta beta golf hotel lima delta foxtrot';
$x .= 'kilo beta india india juliet kilo india beta';
$x .= 'juliet kilo beta lima gamma foxtrot delta delta golf golf delta alpha';
$x .= 'juliet india lima kilo beta beta';
$x .= 'golf delta kilo delta kilo lima gamma echo juliet hotel gamma';
$x .= 'lima delta kilo echo golf gamma foxtrot juliet delta juliet echo';
$x .= 'alpha lima lima juliet';
$x .= 'hotel lima kilo';
$x .= 'alpha lima alpha alpha';
$x .= 'alpha india golf echo alpha hotel alpha india lima gamma golf lima';
$x .= 'kilo golf hotel';
$x .= 'alpha kilo beta golf gamma juliet lima';
$x .= 'foxtrot kilo golf beta gamma gamma kilo gamma';
$x .= 'beta lima golf delta kilo hotel';
$x .= 'hotel india hotel india india india juliet foxtrot gamma beta';
$x .= 'india beta india foxtrot golf echo juliet echo';
echo strlen($x);
