<?php
$x = 'golf beta lima gamma delta lima alpha golf';
$x .= 'beta india foxtrot alpha alpha echo';
$x .= 'gamma golf delta delta';
$x .= 'lima india hotel golf echo alpha';
$x .= 'golf delta kilo hotel beta golf india delta hotel foxtrot beta alpha';
$x .= 'foxtrot golf beta echo india delta kilo echo lima gamma foxtrot gamma';
$x .= 'beta golf golf foxtrot foxtrot foxtrot beta gamma';
$x .= 'hotel hotel beta echo hotel';
$x .= 'echo beta lima juliet alpha delta';
$x .= 'hotel gamma golf echo';
$x .= 'india juliet juliet hotel alpha foxtrot lima';
$x .= 'beta golf beta alpha kilo kilo golf';
$x .= 'kilo delta lima echo delta hotel hotel alpha delta';
$x .= 'india echo hotel india echo kilo delta echo golf beta';
$x .= 'gamma juliet alpha foxtrot foxtrot gamma gamma lima lima';
$x .= 'lima delta gamma golf india';
$x .= 'beta juliet hotel echo beta alpha hotel golf delta hotel golf';
echo strlen($x);
