<?php
$x = 'india gamma alpha golf delta foxtrot';
$x .= 'india kilo golf beta hotel kilo gamma kilo foxtrot hotel';
$x .= 'india hotel beta delta foxtrot hotel alpha lima golf india golf foxtrot';
$x .= 'golf echo foxtrot gamma delta lima india';
$x .= 'alpha foxtrot kilo golf alpha hotel';
$x .= 'kilo lima foxtrot golf';
$x .= 'juliet lima golf alpha foxtrot echo foxtrot juliet delta';
echo strlen($x);
