<?php
$x = 'echo foxtrot kilo beta kilo golf india juliet lima juliet beta gamma';
$x .= 'delta delta hotel';
$x .= 'india beta alpha echo';
$x .= 'juliet kilo juliet echo kilo';
$x .= 'alpha echo lima echo india echo india india hotel kilo';
$x .= 'delta lima gamma gamma golf';
$x .= 'alpha beta beta lima alpha kilo beta foxtrot gamma';
$x .= 'gamma hotel alpha gamma';
$x .= 'juliet india hotel alpha lima golf lima gamma';
$x .= 'golf delta foxtrot beta alpha foxtrot beta';
$x .= 'echo india beta kilo echo delta gamma india beta juliet hotel';
$x .= 'hotel golf golf kilo kilo golf foxtrot';
$x .= 'alpha foxtrot india foxtrot golf';
echo strlen($x);
