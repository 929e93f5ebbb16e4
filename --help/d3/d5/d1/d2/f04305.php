<?php
$x = 'foxtrot beta gamma juliet hotel echo india hotel hotel lima golf';
$x .= 'juliet alpha lima alpha';
$x .= 'delta juliet gamma foxtrot delta beta echo echo foxtrot delta echo';
$x .= 'india gamma alpha foxtrot echo juliet gamma';
$x .= 'india alpha kilo foxtrot golf juliet echo india golf alpha hotel foxtrot';
$x .= 'foxtrot kilo echo alpha foxtrot india golf juliet juliet kilo hotel';
$x .= 'juliet alpha alpha delta gamma juliet beta golf lima';
$x .= 'india india foxtrot echo golf delta hotel foxtrot delta';
$x .= 'delta beta lima beta delta alpha lima alpha hotel foxtrot';
$x .= 'india india juliet delta echo echo';
$x .= 'alpha kilo golf gamma foxtrot kilo gamma';
$x .= 'alpha alpha beta echo juliet';
$x .= 'echo hotel foxtrot kilo foxtrot kilo india';
echo strlen($x);
