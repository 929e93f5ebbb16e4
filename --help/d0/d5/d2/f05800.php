<?php
$x = 'delta delta gamma foxtrot kilo echo golf';
$x .= 'india juliet hotel';
$x .= 'foxtrot delta india juliet juliet';
$x .= 'india alpha delta foxtrot golf juliet gamma juliet';
$x .= 'kilo india golf juliet gamma kilo hotel hotel foxtrot lima';
$x .= 'beta lima india beta beta foxtrot beta golf';
$x .= 'gamma beta foxtrot lima alpha delta juliet gamma lima golf kilo foxtrot';
$x .= 'beta lima hotel golf';
$x .= 'beta juliet golf golf';
$x .= 'golf echo lima kilo gamma hotel juliet foxtrot hotel';
$x .= 'echo kilo hotel';
$x .= 'hotel india foxtrot';
echo strlen($x);
