<?php
$x = 'gamma india india lima gamma beta echo kilo';
$x .= 'alpha lima beta beta india';
$x .= 'echo foxtrot foxtrot lima hotel kilo india lima juliet foxtrot juliet golf';
$x .= 'foxtrot india juliet';
$x .= 'kilo foxtrot gamma foxtrot alpha gamma delta delta foxtrot';
$x .= 'delta golf lima india';
$x .= 'foxtrot foxtrot echo';
$x .= 'juliet beta kilo beta delta beta alpha alpha alpha india gamma foxtrot';
$x .= 'gamma echo beta kilo kilo beta kilo juliet hotel echo alpha';
$x .= 'alpha foxtrot golf delta';
$x .= 'alpha foxtrot golf hotel beta delta delta echo';
$x .= 'beta echo kilo alpha delta alpha gamma kilo juliet';
$x .= 'echo echo india india golf india juliet delta foxtrot';
$x .= 'alpha golf hotel alpha gamma alpha echo india india india';
$x .= 'golf hotel kilo kilo golf echo gamma lima golf alpha';
echo strlen($x);
