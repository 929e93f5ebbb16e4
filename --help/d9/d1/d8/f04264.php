<?php
$x = 'beta gamma beta juliet';
$x .= 'juliet foxtrot delta echo golf delta echo alpha juliet';
$x .= 'hotel beta alpha delta india hotel hotel beta beta';
$x .= 'foxtrot alpha hotel kilo delta echo';
$x .= 'delta gamma gamma india';
$x .= 'foxtrot hotel lima juliet kilo lima foxtrot';
$x .= 'echo alpha foxtrot delta juliet hotel alpha foxtrot beta';
$x .= 'golf gamma echo foxtrot india echo delta foxtrot';
$x .= 'hotel juliet delta juliet delta hotel golf alpha echo india';
$x .= 'hotel lima golf gamma juliet kilo echo';
$x .= 'hotel foxtrot hotel juliet';
$x .= 'golf lima gamma echo kilo echo lima juliet juliet foxtrot';
$x .= 'hotel alpha juliet';
echo strlen($x);
