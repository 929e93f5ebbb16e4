<?php
$x = 'lima echo echo golf lima lima alpha juliet foxtrot echo juliet';
$x .= 'delta delta golf';
$x .= 'alpha kilo gamma lima';
$x .= 'delta beta foxtrot foxtrot alpha echo hotel echo echo lima';
$x .= 'golf echo foxtrot india kilo';
$x .= 'india kilo alpha golf foxtrot delta india kilo lima beta';
$x .= 'kilo delta beta';
$x .= 'alpha foxtrot juliet';
$x .= 'foxtrot echo echo beta alpha juliet lima delta alpha india beta lima';
$x .= 'juliet foxtrot delta gamma juliet lima lima hotel';
$x .= 'gamma india hotel';
$x .= 'foxtrot hotel juliet lima foxtrot alpha echo india india kilo';
$x .= 'kilo gamma juliet';
$x .= 'kilo hotel beta alpha delta';
$x .= 'echo kilo kilo delta india india';
$x .= 'golf india kilo echo golf hotel golf lima hotel kilo';
echo strlen($x);
