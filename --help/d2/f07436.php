<?php
$x = 'golf kilo beta hotel golf golf gamma kilo kilo';
$x .= 'alpha juliet beta beta golf';
$x .= 'beta golf india alpha india alpha india echo alpha kilo golf';
$x .= 'alpha kilo echo beta';
$x .= 'gamma echo beta hotel echo hotel lima echo lima foxtrot';
$x .= 'lima juliet delta beta';
$x .= 'hotel lima golf gamma';
$x .= 'kilo gamma alpha delta hotel juliet golf delta echo delta foxtrot';
$x .= 'hotel gamma juliet echo golf gamma hotel hotel beta';
$x .= 'india kilo gamma kilo hotel beta foxtrot foxtrot golf lima';
$x .= 'juliet delta hotel juliet foxtrot gamma india';
$x .= 'juliet kilo juliet foxtrot lima delta delta beta alpha foxtrot foxtrot';
$x .= 'golf hotel beta lima lima gamma beta alpha foxtrot foxtrot india';
$x .= 'india alpha beta beta kilo gamma echo delta';
$x .= 'india hotel kilo kilo juliet foxtrot juliet delta hotel';
$x .= 'lima echo lima';
$x .= 'foxtrot beta delta beta delta delta';
echo strlen($x);
