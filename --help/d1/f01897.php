<?php
$x = 'golf gamma delta';
$x .= 'juliet india lima echo beta echo gamma';
$x .= 'lima juliet lima alpha foxtrot delta alpha beta gamma juliet beta';
$x .= 'hotel juliet lima kilo echo golf';
$x .= 'gamma delta echo juliet foxtrot delta kilo delta beta delta hotel hotel';
$x .= 'india alpha juliet juliet kilo beta delta beta delta foxtrot';
$x .= 'foxtrot gamma alpha alpha';
$x .= 'golf juliet echo lima alpha juliet gamma';
$x .= 'gamma foxtrot golf';
echo strlen($x);
