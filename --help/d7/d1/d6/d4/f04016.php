<?php
$x = 'kilo india kilo india hotel';
$x .= 'kilo foxtrot alpha hotel kilo golf alpha';
$x .= 'lima gamma hotel kilo kilo gamma foxtrot alpha foxtrot echo echo delta';
$x .= 'india juliet lima delta alpha';
$x .= 'echo india delta kilo beta alpha hotel alpha kilo juliet';
$x .= 'juliet golf lima gamma juliet';
$x .= 'golf foxtrot india kilo beta kilo hotel beta echo kilo';
echo strlen($x);
