<?php
$x = 'india alpha india golf golf hotel foxtrot golf juliet';
$x .= 'lima golf india kilo delta beta alpha golf';
$x .= 'gamma lima gamma gamma beta';
$x .= 'india alpha delta echo foxtrot juliet gamma';
$x .= 'india hotel kilo gamma beta kilo lima echo';
$x .= 'alpha hotel beta india lima delta beta foxtrot gamma alpha alpha india';
$x .= 'echo delta foxtrot';
$x .= 'kilo golf juliet foxtrot golf lima lima alpha delta golf';
$x .= 'kilo alpha foxtrot india';
$x .= 'foxtrot golf golf golf delta gamma kilo beta';
$x .= 'hotel alpha india foxtrot golf foxtrot kilo juliet beta juliet kilo golf';
$x .= 'kilo golf beta juliet kilo alpha';
$x .= 'foxtrot alpha hotel alpha india echo gamma gamma foxtrot hotel alpha';
$x .= 'foxtrot echo alpha foxtrot foxtrot juliet';
$x .= 'delta hotel kilo golf';
echo strlen($x);
