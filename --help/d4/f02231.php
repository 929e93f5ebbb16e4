<?php
$x = 'beta hotel kilo echo';
$x .= 'golf beta delta alpha hotel echo';
$x .= 'hotel golf delta echo';
$x .= 'juliet lima golf foxtrot gamma beta gamma hotel juliet';
$x .= 'gamma golf gamma alpha alpha kilo alpha juliet';
$x .= 'lima lima golf';
$x .= 'delta delta alpha gamma gamma lima foxtrot foxtrot foxtrot beta echo alpha';
$x .= 'beta alpha lima beta';
$x .= 'golf beta echo gamma foxtrot gamma delta echo echo alpha';
$x .= 'india lima alpha kilo golf delta juliet delta';
$x .= 'kilo hotel india india alpha gamma golf foxtrot echo echo';
$x .= 'beta delta beta alpha foxtrot gamma golf alpha delta';
$x .= 'golf kilo echo gamma foxtrot kilo echo hotel lima foxtrot';
$x .= 'gamma hotel hotel hotel golf echo echo delta gamma';
echo strlen($x);
