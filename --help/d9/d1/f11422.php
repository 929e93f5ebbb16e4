<?php
$x = 'golf delta gamma kilo foxtrot gamma';
$x .= 'hotel hotel alpha echo alpha lima hotel juliet';
$x .= 'india hotel echo delta india hotel foxtrot lima golf lima delta';
$x .= 'beta alpha golf delta echo foxtrot gamma gamma gamma lima juliet';
$x .= 'alpha juliet kilo hotel echo delta';
echo strlen($x);
