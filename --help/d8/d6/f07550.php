<?php
$x = 'hotel lima delta beta';
$x .= 'echo hotel beta juliet';
$x .= 'delta gamma echo golf alpha';
$x .= 'kilo kilo golf gamma';
$x .= 'lima golf lima alpha juliet india';
$x .= 'beta gamma gamma juliet kilo kilo echo delta india delta kilo delta';
$x .= 'alpha echo alpha beta juliet beta hotel hotel foxtrot lima india';
$x .= 'beta echo alpha golf alpha india delta';
$x .= 'india alpha india foxtrot';
$x .= 'alpha foxtrot juliet';
$x .= 'lima lima gamma hotel beta gamma foxtrot kilo kilo delta';
$x .= 'gamma gamma foxtrot hotel kilo foxtrot echo echo echo gamma alpha';
echo strlen($x);
