<?php
$x = 'hotel alpha lima hotel golf golf beta hotel alpha kilo';
$x .= 'lima india beta foxtrot juliet';
$x .= 'delta golf india india echo echo kilo alpha gamma';
$x .= 'echo juliet delta delta gamma beta juliet gamma foxtrot';
$x .= 'lima golf foxtrot kilo gamma foxtrot foxtrot';
$x .= 'echo echo juliet echo echo kilo india';
$x .= 'beta foxtrot juliet hotel echo foxtrot hotel gamma';
$x .= 'hotel india golf delta gamma kilo';
$x .= 'lima delta foxtrot kilo foxtrot beta gamma';
$x .= 'beta beta gamma';
$x .= 'gamma foxtrot golf foxtrot golf';
$x .= 'alpha alpha foxtrot delta juliet golf juliet gamma kilo india juliet';
$x .= 'lima alpha echo';
echo strlen($x);
