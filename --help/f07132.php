<?php
$x = 'beta lima kilo';
$x .= 'foxtrot foxtrot beta gamma hotel hotel';
$x .= 'india delta lima kilo';
$x .= 'india juliet hotel echo juliet hotel golf kilo india lima juliet lima';
$x .= 'hotel golf delta lima lima india golf';
echo strlen($x);
