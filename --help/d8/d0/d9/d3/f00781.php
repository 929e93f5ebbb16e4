<?php
$x = 'juliet gamma india';
$x .= 'golf kilo golf alpha kilo golf';
$x .= 'kilo golf india lima lima india foxtrot hotel kilo';
$x .= 'golf india delta foxtrot beta gamma foxtrot india juliet kilo lima';
$x .= 'kilo alpha beta';
$x .= 'lima alpha echo juliet golf juliet juliet';
echo strlen($x);
