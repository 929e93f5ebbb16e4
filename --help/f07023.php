<?php
$x = 'delta beta golf echo juliet hotel india hotel';
$x .= 'india kilo gamma hotel echo gamma echo beta lima alpha golf gamma';
$x .= 'gamma hotel kilo india echo golf echo foxtrot golf foxtrot';
$x .= 'foxtrot beta golf echo foxtrot hotel gamma golf juliet kilo lima alpha';
$x .= 'alpha kilo golf alpha juliet juliet golf';
$x .= 'golf golf hotel hotel';
$x .= 'golf delta beta lima india beta';
$x .= 'juliet lima juliet';
$x .= 'gamma alpha alpha juliet hotel';
$x .= 'golf golf delta foxtrot kilo juliet foxtrot lima gamma';
$x .= 'india lima hotel alpha beta';
echo strlen($x);
