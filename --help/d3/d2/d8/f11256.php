<?php
$x = 'delta india india lima kilo kilo';
$x .= 'golf echo golf kilo alpha delta india gamma';
$x .= 'golf delta beta delta delta';
$x .= 'beta juliet alpha juliet juliet lima beta kilo';
$x .= 'hotel golf delta lima golf gamma hotel hotel beta hotel golf';
$x .= 'echo alpha lima delta lima lima foxtrot';
$x .= 'beta foxtrot hotel echo juliet lima kilo';
$x .= 'gamma beta delta foxtrot';
$x .= 'india delta foxtrot lima alpha echo echo beta beta foxtrot alpha beta';
$x .= 'juliet foxtrot lima juliet juliet foxtrot';
$x .= 'beta beta beta india golf delta beta';
$x .= 'alpha foxtrot delta kilo alpha delta lima echo golf foxtrot';
$x .= 'foxtrot kilo foxtrot kilo foxtrot golf india lima';
$x .= 'beta beta delta echo gamma kilo delta alpha';
$x .= 'gamma foxtrot delta delta';
$x .= 'hotel india golf golf kilo';
echo strlen($x);
