<?php
$x = 'foxtrot delta juliet gamma lima juliet';
$x .= 'lima kilo delta alpha gamma foxtrot lima lima gamma';
$x .= 'hotel golf golf gamma delta gamma foxtrot echo gamma beta golf';
$x .= 'foxtrot lima india golf kilo hotel india foxtrot';
$x .= 'kilo beta foxtrot beta';
$x .= 'kilo gamma golf';
$x .= 'gamma echo delta delta alpha golf echo lima lima';
$x .= 'hotel echo foxtrot lima';
$x .= 'hotel beta kilo gamma';
$x .= 'lima gamma juliet juliet';
$x .= 'india echo juliet hotel gamma alpha';
echo strlen($x);
