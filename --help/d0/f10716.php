<?php
$x = 'hotel echo india alpha alpha hotel india lima';
$x .= 'beta kilo juliet juliet alpha india';
$x .= 'beta gamma echo foxtrot hotel gamma gamma echo golf echo alpha';
$x .= 'kilo kilo hotel beta hotel kilo lima juliet gamma delta india juliet';
$x .= 'golf beta foxtrot golf golf alpha india';
$x .= 'beta juliet golf echo';
echo strlen($x);
