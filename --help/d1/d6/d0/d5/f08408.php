<?php
$x = 'gamma alpha foxtrot india alpha alpha alpha echo india lima foxtrot';
$x .= 'kilo lima juliet';
$x .= 'beta beta delta';
$x .= 'alpha delta golf lima golf gamma hotel';
$x .= 'golf beta beta alpha hotel echo';
$x .= 'beta lima lima beta delta';
$x .= 'golf gamma gamma juliet alpha delta kilo golf lima golf alpha kilo';
$x .= 'hotel beta lima india beta delta kilo';
$x .= 'beta delta hotel hotel';
echo strlen($x);
