<?php
$x = 'india kilo gamma alpha foxtrot';
$x .= 'delta gamma kilo';
$x .= 'echo beta beta delta echo foxtrot hotel';
$x .= 'echo golf gamma kilo';
$x .= 'gamma delta kilo foxtrot kilo delta alpha';
echo strlen($x);
