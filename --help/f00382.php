<?php
$x = 'kilo alpha delta india';
$x .= 'hotel beta india kilo';
$x .= 'lima golf beta echo';
$x .= 'gamma gamma beta juliet gamma beta';
$x .= 'alpha beta delta india alpha juliet beta foxtrot beta alpha golf';
$x .= 'hotel beta gamma juliet hotel india foxtrot delta beta';
$x .= 'kilo foxtrot kilo hotel echo hotel golf kilo kilo india kilo hotel';
$x .= 'kilo kilo india hotel foxtrot golf juliet golf golf alpha hotel';
$x .= 'echo kilo delta juliet';
$x .= 'india beta hotel juliet gamma lima gamma';
$x .= 'kilo foxtrot kilo';
echo strlen($x);
