<?php
$x = 'hotel kilo gamma beta juliet foxtrot india';
$x .= 'kilo gamma golf delta golf lima delta delta india gamma';
$x .= 'kilo india beta kilo kilo lima golf';
$x .= 'gamma lima lima juliet juliet juliet golf';
echo strlen($x);
