<?php
$x = 'golf lima kilo alpha beta gamma';
$x .= 'lima juliet golf';
$x .= 'beta juliet lima golf hotel echo';
$x .= 'golf golf echo gamma echo beta india alpha beta foxtrot hotel gamma';
$x .= 'foxtrot gamma juliet juliet lima echo hotel lima juliet echo hotel foxtrot';
$x .= 'foxtrot foxtrot kilo golf golf lima alpha juliet juliet golf';
$x .= 'kilo hotel beta delta india beta';
$x .= 'lima india echo delta foxtrot alpha hotel india delta';
echo strlen($x);
