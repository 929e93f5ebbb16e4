<?php
$x = 'beta golf kilo golf foxtrot echo echo hotel foxtrot';
$x .= 'gamma foxtrot kilo echo golf hotel foxtrot hotel echo';
$x .= 'india echo gamma delta';
$x .= 'foxtrot golf beta gamma alpha echo golf alpha';
$x .= 'beta echo lima alpha foxtrot foxtrot echo india kilo';
$x .= 'delta india juliet india echo hotel hotel alpha kilo juliet juliet golf';
$x .= 'beta golf kilo delta juliet kilo golf';
$x .= 'kilo kilo foxtrot gamma kilo hotel foxtrot beta delta hotel';
$x .= 'gamma foxtrot juliet alpha alpha gamma';
$x .= 'alpha delta gamma kilo foxtrot kilo gamma';
$x .= 'hotel india golf juliet beta alpha foxtrot delta kilo hotel lima beta';
$x .= 'alpha lima foxtrot kilo gamma alpha alpha beta beta india lima beta';
$x .= 'lima echo echo hotel alpha echo';
echo strlen($x);
