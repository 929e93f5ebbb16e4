<?php
$x = 'lima alpha lima india foxtrot echo golf delta delta';
$x .= 'delta foxtrot beta';
$x .= 'hotel lima golf hotel kilo golf delta india delta gamma';
$x .= 'beta alpha india alpha beta golf gamma golf golf echo alpha golf';
$x .= 'echo delta india kilo kilo kilo golf alpha alpha';
echo strlen($x);
