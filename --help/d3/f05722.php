<?php
$x = 'foxtrot beta lima golf lima golf india';
$x .= 'delta kilo kilo alpha delta lima golf lima lima juliet';
$x .= 'delta foxtrot beta lima beta foxtrot beta india gamma delta foxtrot';
$x .= 'golf india beta echo juliet gamma kilo delta lima hotel kilo';
$x .= 'alpha delta alpha alpha alpha hotel';
$x .= 'juliet gamma foxtrot juliet hotel echo beta kilo juliet foxtrot gamma';
$x .= 'foxtrot beta juliet beta juliet hotel echo alpha juliet hotel';
$x .= 'foxtrot hotel juliet lima echo juliet lima gamma lima lima';
echo strlen($x);
