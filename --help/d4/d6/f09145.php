<?php
$x = 'gamma lima beta beta';
$x .= 'gamma golf alpha golf beta';
$x .= 'juliet delta lima gamma alpha gamma gamma';
$x .= 'kilo hotel kilo kilo echo india alpha alpha hotel juliet juliet';
$x .= 'hotel foxtrot beta golf echo hotel gamma lima';
$x .= 'golf lima echo';
$x .= 'lima foxtrot lima alpha beta delta juliet lima foxtrot';
$x .= 'delta gamma echo beta gamma';
$x .= 'kilo delta echo delta juliet gamma kilo foxtrot';
$x .= 'delta india gamma gamma beta gamma';
$x .= 'kilo gamma juliet juliet kilo';
$x .= 'kilo gamma delta golf kilo alpha juliet golf india';
echo strlen($x);
