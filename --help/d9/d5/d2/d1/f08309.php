<?php
$x = 'hotel foxtrot lima kilo kilo alpha';
$x .= 'juliet alpha lima golf echo lima';
$x .= 'golf gamma india golf beta echo delta foxtrot echo alpha';
$x .= 'echo alpha golf beta golf golf juliet lima foxtrot';
$x .= 'delta beta kilo delta delta india kilo gamma foxtrot kilo hotel alpha';
$x .= 'hotel kilo foxtrot delta hotel juliet alpha delta alpha gamma golf india';
$x .= 'india golf hotel kilo golf foxtrot gamma juliet hotel echo beta hotel';
$x .= 'foxtrot juliet kilo alpha delta lima gamma delta';
$x .= 'golf golf gamma juliet foxtrot beta juliet';
echo strlen($x);
