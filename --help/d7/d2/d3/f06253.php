<?php
$x = 'india beta gamma juliet gamma kilo golf';
$x .= 'alpha delta echo lima';
$x .= 'foxtrot foxtrot echo';
$x .= 'india golf hotel gamma juliet';
$x .= 'alpha alpha lima lima delta india juliet echo kilo beta';
$x .= 'alpha juliet golf india lima';
$x .= 'golf juliet golf india foxtrot kilo hotel india juliet hotel';
$x .= 'lima beta hotel alpha golf gamma india';
$x .= 'india alpha kilo gamma kilo delta';
$x .= 'foxtrot golf juliet kilo gamma';
$x .= 'gamma juliet india juliet juliet lima foxtrot lima delta delta';
$x .= 'beta gamma hotel india delta beta beta golf';
$x .= 'lima foxtrot echo gamma golf echo kilo delta lima alpha';
$x .= 'delta alpha beta echo foxtrot lima juliet echo foxtrot kilo kilo gamma';
$x .= 'beta golf gamma juliet beta delta';
$x .= 'golf alpha hotel gamma hotel gamma india hotel foxtrot kilo beta';
echo strlen($x);
