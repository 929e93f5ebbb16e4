<?php
$x = 'beta gamma echo india foxtrot';
$x .= 'gamma india kilo beta delta foxtrot hotel';
$x .= 'alpha juliet juliet beta alpha india hotel lima india golf alpha hotel';
$x .= 'kilo lima golf echo kilo';
$x .= 'lima golf india echo echo golf foxtrot lima';
$x .= 'india golf lima gamma';
$x .= 'delta foxtrot hotel alpha alpha lima echo golf';
$x .= 'gamma kilo delta';
$x .= 'foxtrot alpha golf kilo kilo beta beta kilo echo delta golf';
$x .= 'beta gamma golf';
$x .= 'kilo kilo india delta kilo india india delta foxtrot golf';
$x .= 'gamma alpha delta lima echo';
$x .= 'foxtrot delta delta gamma beta beta golf';
$x .= 'juliet foxtrot golf juliet juliet lima';
$x .= 'hotel alpha lima alpha lima lima echo delta gamma';
$x .= 'kilo gamma golf';
echo strlen($x);
