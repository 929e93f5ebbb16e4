<?php
$x = 'juliet foxtrot juliet delta lima alpha india beta foxtrot';
$x .= 'lima alpha lima juliet kilo kilo alpha alpha';
$x .= 'lima gamma india lima kilo';
$x .= 'hotel golf hotel gamma delta juliet foxtrot golf kilo gamma';
$x .= 'beta beta juliet india lima golf juliet juliet kilo hotel';
$x .= 'foxtrot hotel alpha';
$x .= 'beta beta juliet';
echo strlen($x);
