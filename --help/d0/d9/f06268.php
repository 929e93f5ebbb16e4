<?php
$x = 'beta hotel juliet juliet juliet kilo kilo';
$x .= 'lima foxtrot alpha lima alpha juliet alpha foxtrot foxtrot gamma alpha';
$x .= 'delta beta india golf gamma india delta lima beta foxtrot';
$x .= 'beta juliet alpha lima juliet';
$x .= 'hotel kilo gamma beta juliet beta gamma';
$x .= 'india golf foxtrot juliet';
$x .= 'india gamma alpha gamma golf';
$x .= 'kilo golf foxtrot gamma golf beta lima gamma';
$x .= 'india beta echo delta';
$x .= 'echo beta foxtrot delta kilo gamma kilo india lima kilo';
$x .= 'foxtrot beta alpha echo delta lima alpha golf foxtrot beta foxtrot echo';
$x .= 'lima delta india';
$x .= 'beta foxtrot beta beta delta';
$x .= 'india hotel india delta alpha india foxtrot delta';
$x .= 'gamma lima gamma hotel hotel beta golf juliet alpha juliet';
$x .= 'lima juliet kilo gamma hotel juliet kilo juliet foxtrot';
$x .= 'delta gamma foxtrot';
echo strlen($x);
