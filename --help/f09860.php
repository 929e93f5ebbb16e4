<?php
$x = 'lima foxtrot golf lima india echo lima golf foxtrot foxtrot hotel';
$x .= 'lima india alpha kilo alpha alpha delta lima kilo beta kilo';
$x .= 'kilo kilo golf gamma golf alpha';
$x .= 'foxtrot beta lima foxtrot beta beta beta gamma foxtrot hotel golf';
$x .= 'juliet india echo';
$x .= 'alpha gamma foxtrot juliet lima golf delta delta foxtrot india lima';
$x .= 'echo juliet alpha golf lima golf india gamma lima alpha';
$x .= 'golf gamma alpha golf echo juliet';
$x .= 'gamma golf juliet hotel juliet echo';
$x .= 'gamma lima lima golf echo golf kilo';
$x .= 'india alpha golf hotel';
$x .= 'gamma beta kilo hotel gamma echo juliet lima';
$x .= 'lima echo india alpha';
$x .= 'india echo india';
$x .= 'gamma india beta echo echo kilo echo kilo alpha echo';
$x .= 'india golf lima delta foxtrot beta kilo echo golf';
echo strlen($x);
