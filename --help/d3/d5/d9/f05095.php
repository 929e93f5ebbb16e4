<?php
$x = 'golf gamma beta golf echo lima gamma alpha juliet';
$x .= 'foxtrot golf hotel hotel golf echo juliet india';
$x .= 'kilo golf lima gamma alpha juliet alpha delta echo lima juliet lima';
$x .= 'lima gamma kilo delta echo india';
$x .= 'foxtrot india echo delta hotel foxtrot';
$x .= 'foxtrot lima beta echo kilo alpha kilo kilo kilo';
$x .= 'delta kilo delta';
$x .= 'juliet echo hotel hotel echo delta juliet india foxtrot india hotel';
$x .= 'kilo foxtrot india echo';
$x .= 'kilo golf lima delta alpha hotel foxtrot';
$x .= 'gamma india golf juliet beta gamma kilo echo lima golf';
$x .= 'alpha lima gamma beta beta kilo alpha delta gamma beta gamma foxtrot';
echo strlen($x);
