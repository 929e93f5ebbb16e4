<?php
$x = 'foxtrot hotel lima golf';
$x .= 'lima gamma delta foxtrot india';
$x .= 'alpha gamma kilo';
$x .= 'gamma delta gamma india';
$x .= 'beta india hotel india delta';
$x .= 'juliet juliet golf foxtrot hotel alpha delta foxtrot foxtrot echo';
$x .= 'india delta golf beta alpha foxtrot alpha hotel foxtrot hotel alpha';
$x .= 'golf hotel juliet lima hotel lima beta alpha juliet beta';
$x .= 'india beta hotel';
$x .= 'alpha golf beta juliet gamma lima echo';
$x .= 'hotel golf foxtrot beta juliet';
$x .= 'golf beta golf juliet gamma echo lima juliet';
$x .= 'lima beta golf kilo';
$x .= 'beta beta echo delta beta india echo hotel golf hotel beta';
$x .= 'echo foxtrot beta beta golf foxtrot delta foxtrot echo india echo';
$x .= 'beta alpha gamma echo golf';
echo strlen($x);
