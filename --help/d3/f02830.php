<?php
$x = 'gamma kilo hotel india';
$x .= 'kilo lima delta echo golf foxtrot delta lima lima alpha gamma gamma';
$x .= 'gamma golf hotel kilo juliet foxtrot kilo india beta echo hotel lima';
$x .= 'juliet hotel lima lima alpha foxtrot juliet';
$x .= 'kilo hotel echo gamma foxtrot golf golf juliet kilo echo beta';
$x .= 'delta juliet india golf alpha alpha gamma alpha kilo hotel beta';
$x .= 'kilo lima gamma';
$x .= 'gamma lima foxtrot golf india';
$x .= 'kilo kilo lima golf juliet beta beta kilo beta';
$x .= 'golf hotel golf golf beta kilo golf foxtrot india';
$x .= 'gamma india alpha echo';
$x .= 'echo delta golf lima juliet';
$x .= 'kilo alpha delta foxtrot golf lima beta golf delta hotel lima hotel';
$x .= 'juliet india gamma hotel india india kilo lima golf golf';
$x .= 'foxtrot delta gamma echo golf alpha foxtrot india india beta';
$x .= 'lima delta beta lima alpha lima golf hotel beta foxtrot golf';
echo strlen($x);
