<?php
$x = 'foxtrot kilo juliet juliet lima beta foxtrot echo foxtrot foxtrot hotel kilo';
$x .= 'golf alpha juliet';
$x .= 'beta alpha echo hotel hotel kilo india foxtrot golf gamma';
$x .= 'lima gamma gamma kilo kilo juliet kilo juliet';
$x .= 'hotel beta kilo golf echo delta delta';
$x .= 'delta gamma alpha kilo alpha';
$x .= 'foxtrot delta foxtrot beta delta';
$x .= 'gamma hotel kilo';
echo strlen($x);
