<?php
$x = 'alpha foxtrot beta delta hotel foxtrot juliet india golf';
$x .= 'echo foxtrot gamma golf alpha echo delta golf delta';
$x .= 'india foxtrot alpha kilo gamma india foxtrot golf';
$x .= 'gamma juliet india beta delta gamma beta';
$x .= 'lima gamma gamma';
echo strlen($x);
