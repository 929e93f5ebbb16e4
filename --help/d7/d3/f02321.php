<?php
$x = 'kilo golf kilo beta lima lima golf hotel echo juliet';
$x .= 'echo golf gamma kilo alpha foxtrot delta';
$x .= 'gamma india lima golf echo kilo golf hotel hotel india kilo delta';
$x .= 'beta delta gamma india';
$x .= 'delta foxtrot beta delta kilo alpha foxtrot juliet gamma beta';
$x .= 'lima alpha beta';
$x .= 'gamma delta gamma india hotel kilo hotel';
$x .= 'golf kilo hotel kilo';
$x .= 'golf golf juliet foxtrot gamma hotel india juliet delta delta golf';
$x .= 'lima hotel india beta gamma';
echo strlen($x);
