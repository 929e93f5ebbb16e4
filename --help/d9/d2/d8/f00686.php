<?php
$x = 'golf gamma juliet';
$x .= 'echo lima juliet';
$x .= 'echo beta lima golf golf juliet india juliet golf';
$x .= 'beta lima kilo golf juliet gamma alpha golf golf hotel';
$x .= 'alpha lima alpha gamma golf lima kilo alpha india alpha';
$x .= 'lima beta delta gamma juliet lima';
$x .= 'gamma echo delta kilo juliet golf juliet hotel gamma hotel golf gamma';
$x .= 'kilo kilo alpha echo foxtrot';
$x .= 'lima gamma lima foxtrot alpha echo echo hotel alpha';
$x .= 'gamma beta lima';
echo strlen($x);
