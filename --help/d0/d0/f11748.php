<?php
$x = 'india gamma hotel hotel india gamma hotel hotel gamma hotel echo beta';
$x .= 'hotel gamma hotel';
$x .= 'echo golf juliet echo gamma lima';
$x .= 'foxtrot echo hotel india kilo echo echo gamma gamma juliet';
$x .= 'juliet gamma hotel juliet juliet delta india golf beta';
$x .= 'hotel foxtrot gamma juliet';
$x .= 'golf alpha echo';
$x .= 'juliet delta gamma india juliet kilo echo alpha';
$x .= 'echo gamma lima juliet foxtrot';
$x .= 'india juliet gamma india alpha juliet golf india lima kilo golf';
$x .= 'hotel india alpha hotel kilo';
echo strlen($x);
