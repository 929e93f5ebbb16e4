<?php
$x = 'delta beta hotel gamma hotel';
$x .= 'gamma gamma delta delta';
$x .= 'kilo golf kilo foxtrot kilo golf';
$x .= 'gamma echo foxtrot lima golf';
$x .= 'india beta foxtrot lima juliet delta gamma delta foxtrot gamma';
$x .= 'juliet lima gamma juliet india delta';
$x .= 'delta lima india kilo juliet';
$x .= 'kilo echo echo alpha foxtrot lima';
$x .= 'alpha india juliet delta gamma beta alpha juliet';
echo strlen($x);
