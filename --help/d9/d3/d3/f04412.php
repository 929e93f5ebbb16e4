<?php
$x = 'lima delta hotel alpha echo hotel kilo gamma gamma kilo';
$x .= 'india alpha foxtrot juliet hotel alpha delta juliet delta echo beta';
$x .= 'alpha delta echo india';
$x .= 'lima kilo echo';
$x .= 'juliet golf gamma hotel foxtrot beta juliet india delta delta foxtrot alpha';
$x .= 'alpha echo alpha hotel alpha lima golf';
$x .= 'beta juliet hotel beta';
$x .= 'kilo alpha india kilo juliet india gamma foxtrot hotel foxtrot';
echo strlen($x);
