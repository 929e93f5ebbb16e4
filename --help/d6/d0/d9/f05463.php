<?php
$x = 'delta hotel kilo foxtrot echo juliet';
$x .= 'beta gamma echo beta lima delta echo echo juliet lima india';
$x .= 'beta foxtrot foxtrot lima';
$x .= 'golf golf lima';
$x .= 'gamma gamma lima';
$x .= 'india lima lima golf kilo hotel lima juliet lima alpha';
$x .= 'delta foxtrot beta';
echo strlen($x);
