<?php
$x = 'india golf delta';
$x .= 'alpha gamma delta foxtrot alpha foxtrot';
$x .= 'lima golf kilo foxtrot foxtrot lima';
$x .= 'gamma beta india india india kilo delta echo golf gamma beta';
echo strlen($x);
