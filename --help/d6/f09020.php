<?php
$x = 'india gamma alpha foxtrot lima alpha golf gamma lima';
$x .= 'kilo delta hotel alpha golf alpha india gamma lima golf golf lima';
$x .= 'kilo golf india hotel golf';
$x .= 'beta kilo hotel kilo india';
$x .= 'juliet gamma delta foxtrot lima india golf alpha india echo delta india';
$x .= 'juliet hotel juliet lima echo india beta';
$x .= 'golf juliet lima juliet beta juliet lima golf beta';
$x .= 'alpha golf beta juliet hotel echo foxtrot foxtrot golf lima';
$x .= 'juliet delta hotel foxtrot kilo delta hotel juliet alpha lima';
$x .= 'foxtrot alpha gamma echo delta alpha lima golf beta india alpha';
$x .= 'beta alpha delta echo foxtrot hotel echo alpha hotel beta echo delta';
$x .= 'juliet golf golf beta india india delta hotel kilo lima juliet';
$x .= 'juliet alpha golf juliet golf gamma';
$x .= 'golf foxtrot gamma lima beta delta beta hotel';
echo strlen($x);
