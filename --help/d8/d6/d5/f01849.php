<?php
$x = 'delta india delta beta';
$x .= 'hotel echo golf lima alpha echo lima hotel hotel juliet foxtrot';
$x .= 'delta lima hotel beta juliet juliet kilo kilo echo india kilo gamma';
$x .= 'juliet juliet kilo hotel lima echo hotel';
$x .= 'foxtrot hotel lima alpha';
$x .= 'lima hotel foxtrot lima alpha kilo';
$x .= 'beta foxtrot beta hotel golf gamma echo india kilo kilo';
$x .= 'echo gamma alpha lima foxtrot echo gamma hotel echo';
$x .= 'golf kilo hotel juliet gamma';
$x .= 'hotel echo beta';
echo strlen($x);
