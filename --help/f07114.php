<?php
$x = 'juliet beta lima beta delta juliet gamma gamma alpha gamma';
$x .= 'india lima delta juliet';
$x .= 'india golf kilo delta delta juliet echo india gamma foxtrot lima';
$x .= 'hotel golf echo hotel india alpha india';
$x .= 'gamma kilo golf alpha juliet lima golf juliet alpha india';
$x .= 'beta alpha juliet gamma lima india juliet kilo foxtrot';
$x .= 'delta foxtrot foxtrot juliet foxtrot kilo juliet lima foxtrot';
$x .= 'delta alpha foxtrot india alpha lima golf foxtrot alpha hotel';
echo strlen($x);
