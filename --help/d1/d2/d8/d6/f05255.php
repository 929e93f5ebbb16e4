<?php
$x = 'foxtrot lima juliet juliet juliet gamma kilo beta golf beta golf';
$x .= 'gamma india golf delta alpha';
$x .= 'golf gamma juliet';
$x .= 'foxtrot juliet foxtrot beta juliet foxtrot';
$x .= 'alpha india alpha';
$x .= 'juliet hotel beta foxtrot golf';
$x .= 'delta india delta kilo beta kilo gamma';
$x .= 'delta lima gamma alpha delta echo india alpha beta juliet foxtrot';
$x .= 'gamma kilo hotel kilo foxtrot';
$x .= 'beta gamma lima';
$x .= 'alpha kilo india lima beta lima beta';
$x .= 'hotel gamma beta';
$x .= 'hotel echo beta hotel beta hotel kilo gamma';
$x .= 'foxtrot juliet hotel india alpha alpha echo gamma';
$x .= 'gamma india india gamma juliet kilo juliet';
echo strlen($x);
