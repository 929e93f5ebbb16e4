<?php
$x = 'golf lima juliet echo kilo echo kilo foxtrot beta gamma india india';
$x .= 'gamma gamma kilo hotel kilo kilo golf beta juliet golf lima';
$x .= 'beta lima delta golf lima delta hotel kilo alpha alpha';
$x .= 'gamma kilo gamma foxtrot foxtrot golf kilo hotel';
$x .= 'echo delta juliet hotel hotel hotel echo';
$x .= 'lima echo india kilo echo';
$x .= 'hotel juliet beta lima beta gamma hotel';
$x .= 'foxtrot beta echo hotel beta delta india golf delta';
$x .= 'delta lima gamma kilo foxtrot foxtrot gamma golf india india alpha';
$x .= 'golf hotel india india';
$x .= 'beta gamma delta echo juliet delta echo echo india lima echo gamma';
echo strlen($x);
