<?php
$x = 'alpha hotel foxtrot hotel hotel';
$x .= 'india foxtrot foxtrot lima golf golf kilo foxtrot gamma juliet';
$x .= 'echo delta hotel hotel juliet hotel kilo alpha golf golf india';
$x .= 'india echo hotel kilo alpha kilo gamma juliet delta lima gamma echo';
$x .= 'delta echo echo hotel hotel foxtrot lima juliet hotel beta beta kilo';
$x .= 'juliet delta india echo echo kilo golf kilo india';
$x .= 'delta alpha echo lima beta gamma foxtrot delta lima delta kilo golf';
echo strlen($x);
