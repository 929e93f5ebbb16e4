<?php
$x = 'gamma foxtrot beta lima india hotel gamma delta';
$x .= 'kilo gamma echo gamma lima gamma delta juliet delta alpha india kilo';
$x .= 'gamma hotel lima beta';
$x .= 'beta juliet lima echo india beta beta lima hotel india golf';
$x .= 'foxtrot delta lima gamma beta echo delta echo hotel';
$x .= 'kilo juliet gamma foxtrot gamma beta golf';
$x .= 'echo hotel foxtrot delta alpha gamma golf juliet lima gamma golf';
$x .= 'beta gamma beta kilo';
$x .= 'lima delta golf beta echo india juliet gamma foxtrot alpha india';
$x .= 'delta echo golf beta juliet golf golf lima gamma india';
$x .= 'foxtrot alpha hotel';
$x .= 'kilo echo alpha india golf golf gamma';
$x .= 'juliet delta india juliet kilo kilo india juliet delta beta alpha';
$x .= 'india juliet gamma beta juliet gamma gamma echo foxtrot gamma hotel beta';
$x .= 'alpha hotel kilo alpha';
$x .= 'india echo juliet hotel hotel';
echo strlen($x);
