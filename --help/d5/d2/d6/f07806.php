<?php
$x = 'hotel golf hotel india gamma india juliet delta beta alpha';
$x .= 'hotel india foxtrot india';
$x .= 'hotel foxtrot golf echo';
$x .= 'foxtrot lima echo juliet echo hotel foxtrot kilo india beta foxtrot';
$x .= 'juliet golf kilo delta beta alpha golf beta juliet';
$x .= 'hotel alpha hotel echo delta juliet kilo beta hotel alpha foxtrot';
$x .= 'gamma echo hotel juliet delta hotel foxtrot juliet delta alpha hotel';
$x .= 'india kilo beta india juliet golf';
$x .= 'beta delta lima golf beta';
$x .= 'echo golf gamma';
$x .= 'golf delta alpha foxtrot hotel';
$x .= 'india delta delta gamma hotel lima';
$x .= 'kilo gamma lima juliet india lima';
$x .= 'echo hotel india foxtrot golf gamma kilo kilo hotel foxtrot beta lima';
echo strlen($x);
