<?php
$x = 'juliet kilo beta juliet juliet alpha alpha alpha juliet kilo';
$x .= 'echo echo golf hotel kilo golf kilo kilo gamma gamma';
$x .= 'beta golf india delta lima golf delta';
echo strlen($x);
