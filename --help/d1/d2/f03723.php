<?php
$x = 'kilo gamma echo alpha foxtrot beta juliet foxtrot echo kilo alpha';
$x .= 'alpha kilo delta delta india hotel';
$x .= 'foxtrot alpha beta foxtrot';
$x .= 'alpha lima juliet juliet echo hotel hotel golf golf';
$x .= 'foxtrot gamma foxtrot delta india hotel golf delta beta gamma india delta';
$x .= 'gamma foxtrot beta kilo alpha hotel foxtrot echo beta kilo';
$x .= 'india juliet alpha echo hotel lima lima';
$x .= 'hotel lima kilo kilo juliet foxtrot echo foxtrot juliet india foxtrot hotel';
$x .= 'alpha echo golf hotel golf foxtrot delta';
$x .= 'echo kilo india foxtrot';
$x .= 'india kilo lima foxtrot echo golf echo echo india alpha';
$x .= 'golf lima india';
$x .= 'beta kilo alpha foxtrot hotel';
$x .= 'golf hotel echo gamma india beta alpha foxtrot gamma lima';
echo strlen($x);
