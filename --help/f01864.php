<?php
$x = 'golf golf juliet juliet alpha hotel foxtrot kilo';
$x .= 'kilo hotel golf';
$x .= 'hotel india juliet golf';
$x .= 'echo gamma golf hotel foxtrot juliet alpha lima golf juliet gamma';
$x .= 'gamma hotel beta golf';
echo strlen($x);
