<?php
$x = 'golf india kilo golf india kilo echo beta';
$x .= 'gamma delta beta juliet kilo juliet delta gamma hotel juliet echo india';
$x .= 'gamma lima delta delta beta kilo beta kilo india beta';
$x .= 'juliet kilo delta gamma india lima foxtrot alpha';
$x .= 'foxtrot lima juliet lima beta kilo india foxtrot golf foxtrot kilo';
$x .= 'beta golf foxtrot delta echo juliet foxtrot delta foxtrot';
$x .= 'lima echo alpha alpha alpha beta beta india';
$x .= 'foxtrot kilo foxtrot golf lima golf echo golf lima hotel hotel hotel';
$x .= 'india beta foxtrot foxtrot lima alpha beta delta foxtrot india';
$x .= 'beta delta foxtrot golf juliet alpha india alpha hotel india';
$x .= 'hotel echo gamma';
$x .= 'juliet lima delta foxtrot beta golf';
$x .= 'beta juliet kilo gamma golf';
$x .= 'juliet lima foxtrot golf beta india';
$x .= 'foxtrot gamma alpha juliet juliet hotel alpha alpha foxtrot lima';
$x .= 'beta gamma alpha gamma echo gamma india golf alpha india kilo';
$x .= 'lima foxtrot foxtrot foxtrot beta';
echo strlen($x);
