<?php
$x = 'delta foxtrot foxtrot hotel gamma';
$x .= 'alpha delta india alpha';
$x .= 'gamma alpha delta echo delta delta foxtrot alpha gamma';
$x .= 'gamma alpha alpha delta beta beta beta golf';
$x .= 'golf lima india india juliet echo';
$x .= 'kilo india kilo alpha echo';
$x .= 'echo lima india delta';
$x .= 'gamma golf alpha hotel alpha beta india';
$x .= 'gamma alpha lima foxtrot gamma gamma delta delta india';
$x .= 'lima beta gamma hotel kilo foxtrot';
$x .= 'golf lima lima juliet beta alpha';
$x .= 'golf hotel beta foxtrot gamma golf juliet golf';
echo strlen($x);
