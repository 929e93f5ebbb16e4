<?php
$x = 'echo kilo golf india';
$x .= 'echo alpha foxtrot golf india kilo india';
$x .= 'gamma golf alpha hotel beta golf beta';
$x .= 'golf gamma golf foxtrot india';
$x .= 'kilo hotel alpha delta delta juliet';
$x .= 'hotel lima india golf';
$x .= 'lima foxtrot india alpha foxtrot beta gamma';
$x .= 'delta india kilo delta india beta';
$x .= 'kilo echo gamma hotel';
$x .= 'golf hotel gamma';
$x .= 'beta juliet india lima juliet hotel kilo echo beta delta alpha';
$x .= 'gamma echo india golf juliet juliet';
$x .= 'india golf foxtrot alpha kilo foxtrot delta alpha gamma kilo kilo';
$x .= 'foxtrot india india';
echo strlen($x);
