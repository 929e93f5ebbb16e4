<?php
$x = 'golf alpha lima hotel foxtrot';
$x .= 'golf alpha delta juliet gamma hotel echo delta lima beta';
$x .= 'beta juliet juliet foxtrot alpha lima kilo';
$x .= 'kilo echo gamma';
$x .= 'hotel echo echo kilo golf beta echo india delta';
$x .= 'echo hotel gamma lima alpha hotel india hotel foxtrot golf';
$x .= 'lima juliet alpha lima gamma foxtrot';
echo strlen($x);
