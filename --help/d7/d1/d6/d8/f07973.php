<?php
$x = 'golf gamma gamma beta';
$x .= 'beta alpha alpha foxtrot';
$x .= 'hotel alpha gamma delta juliet alpha alpha gamma lima beta';
$x .= 'delta hotel foxtrot alpha kilo beta gamma delta';
$x .= 'alpha echo lima kilo foxtrot foxtrot alpha golf alpha lima beta beta';
echo strlen($x);
