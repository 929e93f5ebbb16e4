<?php
$x = 'foxtrot lima juliet golf kilo kilo hotel lima kilo foxtrot gamma golf';
$x .= 'golf foxtrot beta kilo foxtrot gamma foxtrot';
$x .= 'foxtrot alpha lima beta hotel kilo kilo india';
$x .= 'kilo gamma kilo kilo kilo kilo hotel beta hotel india';
$x .= 'beta juliet gamma gamma beta kilo gamma juliet beta';
$x .= 'echo foxtrot beta juliet foxtrot juliet foxtrot beta golf delta';
$x .= 'alpha beta delta delta juliet kilo india gamma lima echo foxtrot';
$x .= 'juliet india india echo kilo lima alpha juliet echo';
$x .= 'hotel beta kilo foxtrot';
$x .= 'lima hotel kilo hotel gamma foxtrot gamma';
$x .= 'juliet golf gamma foxtrot delta hotel kilo alpha golf beta';
$x .= 'golf kilo alpha beta golf gamma foxtrot alpha delta alpha delta';
$x .= 'beta hotel india hotel echo alpha';
$x .= 'hotel kilo india golf india alpha delta lima';
echo strlen($x);
