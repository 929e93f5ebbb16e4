<?php
$x = 'echo echo beta beta alpha kilo';
$x .= 'lima gamma echo juliet echo alpha echo alpha delta beta gamma india';
$x .= 'beta juliet hotel foxtrot juliet echo beta juliet';
$x .= 'gamma india echo echo lima echo india kilo hotel foxtrot beta';
$x .= 'hotel hotel gamma golf alpha hotel hotel gamma delta beta';
$x .= 'delta beta foxtrot echo echo india alpha gamma delta alpha india delta';
echo strlen($x);
