<?php
$x = 'beta echo gamma foxtrot gamma lima';
$x .= 'beta kilo lima golf';
$x .= 'delta lima golf golf golf';
$x .= 'delta india delta alpha echo echo gamma gamma hotel';
$x .= 'golf india hotel juliet gamma hotel hotel alpha delta lima';
$x .= 'delta juliet foxtrot delta juliet lima golf';
$x .= 'hotel beta golf juliet alpha lima lima';
$x .= 'india gamma india golf delta foxtrot kilo foxtrot hotel';
$x .= 'delta india foxtrot hotel india india juliet juliet lima gamma juliet delta';
$x .= 'juliet golf golf hotel lima juliet juliet delta lima';
$x .= 'delta beta delta foxtrot';
$x .= 'juliet hotel foxtrot echo gamma juliet golf delta';
$x .= 'india lima alpha kilo echo lima';
$x .= 'india gamma delta golf gamma foxtrot india gamma india beta beta';
$x .= 'beta kilo alpha';
$x .= 'hotel foxtrot beta lima hotel';
echo strlen($x);
