<?php
$x = 'foxtrot india kilo delta alpha india gamma';
$x .= 'beta gamma gamma delta';
$x .= 'gamma golf foxtrot hotel hotel kilo kilo india delta lima';
$x .= 'beta foxtrot delta india beta foxtrot hotel alpha delta';
$x .= 'india beta alpha kilo delta juliet india beta kilo golf kilo beta';
echo strlen($x);
