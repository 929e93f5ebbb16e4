<?php
$x = 'india kilo delta juliet kilo lima alpha echo';
$x .= 'beta hotel juliet gamma foxtrot foxtrot india hotel juliet golf delta';
$x .= 'gamma kilo lima echo';
$x .= 'beta gamma delta alpha kilo';
$x .= 'delta hotel kilo foxtrot';
$x .= 'gamma hotel foxtrot foxtrot beta india kilo foxtrot echo juliet beta';
$x .= 'hotel foxtrot beta gamma delta alpha echo golf';
echo strlen($x);
