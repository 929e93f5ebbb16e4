<?php
$x = 'echo golf kilo gamma foxtrot';
$x .= 'juliet hotel kilo kilo hotel alpha juliet lima gamma india juliet';
$x .= 'kilo india alpha echo';
$x .= 'gamma delta golf alpha beta';
$x .= 'kilo golf hotel india golf';
$x .= 'beta lima beta delta beta foxtrot beta echo golf echo delta';
$x .= 'delta gamma gamma lima';
$x .= 'beta juliet golf kilo beta gamma beta echo lima';
echo strlen($x);
