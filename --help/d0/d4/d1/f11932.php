<?php
$x = 'juliet gamma lima lima hotel kilo alpha beta';
$x .= 'foxtrot juliet alpha golf echo india juliet echo alpha beta';
$x .= 'golf foxtrot foxtrot kilo lima golf kilo hotel';
$x .= 'alpha kilo juliet hotel';
$x .= 'india gamma hotel lima hotel lima beta foxtrot golf gamma juliet lima';
$x .= 'hotel hotel alpha lima echo india golf juliet kilo india echo';
$x .= 'beta foxtrot beta echo foxtrot india';
$x .= 'lima kilo lima alpha';
echo strlen($x);
