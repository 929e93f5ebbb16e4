<?php
$x = 'beta kilo echo india gamma foxtrot beta golf india hotel kilo';
$x .= 'juliet kilo echo lima echo kilo hotel echo kilo beta alpha golf';
$x .= 'alpha lima hotel';
$x .= 'delta alpha alpha kilo';
$x .= 'india india echo lima golf juliet juliet delta';
$x .= 'hotel alpha golf echo delta';
echo strlen($x);
