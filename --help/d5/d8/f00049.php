<?php
$x = 'hotel foxtrot kilo delta alpha alpha';
$x .= 'juliet delta gamma gamma kilo lima';
$x .= 'gamma hotel kilo foxtrot kilo lima';
$x .= 'kilo lima juliet india kilo golf foxtrot lima hotel india';
$x .= 'juliet echo lima gamma';
$x .= 'golf gamma beta alpha foxtrot hotel beta juliet echo lima gamma';
echo strlen($x);
