<?php
$x = 'foxtrot foxtrot echo india lima golf echo juliet delta gamma hotel';
$x .= 'golf golf echo echo foxtrot india echo india kilo lima';
$x .= 'juliet juliet delta india foxtrot';
$x .= 'golf juliet echo gamma golf';
$x .= 'golf juliet gamma alpha';
$x .= 'hotel beta golf golf hotel golf golf';
$x .= 'delta juliet alpha';
$x .= 'lima alpha delta golf juliet lima lima india kilo gamma golf juliet';
$x .= 'alpha golf kilo alpha echo alpha kilo golf india india foxtrot foxtrot';
$x .= 'echo juliet alpha echo hotel alpha beta alpha beta';
$x .= 'beta delta hotel beta delta golf kilo golf foxtrot echo juliet';
$x .= 'golf juliet lima lima alpha golf';
$x .= 'golf golf kilo alpha golf india';
echo strlen($x);
