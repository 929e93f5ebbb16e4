<?php
$x = 'gamma gamma alpha lima india lima delta alpha alpha beta';
$x .= 'golf juliet delta kilo gamma lima';
$x .= 'golf echo foxtrot lima golf alpha lima foxtrot';
$x .= 'golf golf juliet hotel beta';
$x .= 'golf lima alpha beta hotel kilo echo kilo';
$x .= 'delta alpha india golf kilo echo echo kilo golf gamma delta';
$x .= 'golf lima juliet foxtrot echo kilo alpha hotel';
$x .= 'foxtrot beta echo delta beta gamma delta foxtrot echo';
$x .= 'juliet delta gamma golf juliet echo alpha echo echo kilo';
$x .= 'golf lima lima foxtrot delta juliet hotel juliet beta golf india';
$x .= 'foxtrot beta beta delta beta juliet kilo echo beta delta';
$x .= 'india foxtrot kilo echo delta';
$x .= 'gamma lima hotel lima gamma beta delta hotel golf gamma';
echo strlen($x);
