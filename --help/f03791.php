<?php
$x = 'juliet lima india delta golf alpha golf delta';
$x .= 'alpha foxtrot hotel india india gamma beta echo lima india juliet hotel';
$x .= 'lima golf india hotel kilo';
$x .= 'india india alpha alpha';
$x .= 'echo foxtrot beta delta india';
$x .= 'echo lima golf gamma beta lima';
$x .= 'delta lima gamma beta gamma echo lima';
echo strlen($x);
