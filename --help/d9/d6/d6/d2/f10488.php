<?php
$x = 'india delta juliet foxtrot alpha delta juliet';
$x .= 'beta golf hotel lima lima hotel foxtrot echo delta delta india';
$x .= 'kilo foxtrot india foxtrot';
$x .= 'india alpha delta gamma delta beta echo juliet alpha golf india';
$x .= 'foxtrot echo delta juliet juliet lima gamma golf india echo alpha hotel';
$x .= 'foxtrot beta golf india india echo';
$x .= 'kilo kilo echo kilo beta juliet beta alpha alpha juliet';
$x .= 'foxtrot alpha lima golf juliet';
$x .= 'juliet delta delta delta golf kilo foxtrot foxtrot';
$x .= 'kilo juliet india lima';
$x .= 'delta india juliet golf gamma golf delta';
$x .= 'gamma juliet alpha juliet hotel';
$x .= 'gamma alpha lima hotel india lima';
$x .= 'kilo lima india golf india kilo juliet kilo';
$x .= 'beta kilo echo lima juliet foxtrot lima foxtrot beta';
$x .= 'hotel echo echo golf lima beta foxtrot foxtrot foxtrot alpha delta kilo';
echo strlen($x);
