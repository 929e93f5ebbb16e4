<?php
$x = 'lima kilo hotel beta juliet gamma';
$x .= 'gamma echo gamma juliet';
$x .= 'delta india foxtrot golf gamma delta';
$x .= 'alpha delta delta foxtrot beta echo gamma alpha';
$x .= 'lima lima kilo echo';
$x .= 'beta alpha kilo delta delta';
$x .= 'hotel gamma gamma kilo lima india kilo hotel golf india beta india';
$x .= 'delta golf juliet beta gamma beta alpha';
$x .= 'foxtrot hotel hotel golf foxtrot golf foxtrot lima';
$x .= 'kilo echo india juliet';
$x .= 'golf echo beta beta echo beta india alpha';
$x .= 'hotel alpha foxtrot delta foxtrot india delta juliet foxtrot';
echo strlen($x);
