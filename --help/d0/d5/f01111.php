<?php
$x = 'juliet beta gamma juliet kilo beta delta';
$x .= 'hotel gamma beta gamma';
$x .= 'lima echo beta beta lima golf delta juliet india alpha';
$x .= 'hotel kilo juliet';
$x .= 'beta alpha kilo alpha lima golf gamma echo gamma india golf';
$x .= 'alpha alpha beta kilo foxtrot';
$x .= 'kilo foxtrot beta juliet india';
echo strlen($x);
