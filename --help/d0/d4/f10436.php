<?php
$x = 'echo echo lima juliet delta echo kilo hotel lima kilo';
$x .= 'india juliet kilo india lima golf gamma gamma beta';
$x .= 'delta kilo delta delta foxtrot foxtrot';
$x .= 'beta gamma delta alpha golf';
$x .= 'india gamma foxtrot delta hotel kilo alpha juliet kilo alpha hotel alpha';
$x .= 'juliet gamma kilo hotel gamma gamma india';
echo strlen($x);
