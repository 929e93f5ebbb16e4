<?php
$x = 'delta kilo hotel';
$x .= 'lima foxtrot alpha kilo kilo';
$x .= 'beta golf india india';
$x .= 'golf alpha alpha golf echo gamma india';
$x .= 'delta foxtrot india golf lima echo';
$x .= 'beta golf beta echo foxtrot echo juliet foxtrot golf';
$x .= 'foxtrot india india';
$x .= 'kilo kilo lima alpha alpha kilo delta juliet delta';
$x .= 'india hotel beta foxtrot golf beta delta foxtrot juliet beta';
$x .= 'echo juliet golf juliet golf foxtrot';
$x .= 'hotel hotel beta lima hotel kilo juliet hotel';
$x .= 'india hotel india lima beta delta alpha alpha lima';
echo strlen($x);
