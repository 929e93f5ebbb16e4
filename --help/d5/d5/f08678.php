<?php
$x = 'lima echo foxtrot gamma foxtrot lima echo golf kilo hotel beta hotel';
$x .= 'echo beta golf golf juliet lima kilo foxtrot india hotel juliet juliet';
$x .= 'foxtrot juliet foxtrot';
$x .= 'beta foxtrot golf india alpha foxtrot beta delta foxtrot hotel beta alpha';
$x .= 'beta kilo delta hotel juliet lima alpha alpha';
$x .= 'golf beta kilo kilo india juliet alpha foxtrot lima foxtrot echo alpha';
echo strlen($x);
