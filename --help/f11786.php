<?php
$x = 'alpha juliet golf';
$x .= 'golf echo foxtrot foxtrot foxtrot juliet kilo golf india';
$x .= 'beta alpha lima alpha';
$x .= 'juliet lima lima beta';
$x .= 'juliet gamma foxtrot lima';
$x .= 'gamma alpha hotel foxtrot golf alpha kilo alpha';
$x .= 'foxtrot golf hotel golf india foxtrot beta gamma golf golf';
$x .= 'hotel beta hotel juliet echo lima';
echo strlen($x);
