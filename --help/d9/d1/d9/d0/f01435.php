<?php
$x = 'alpha golf lima alpha foxtrot gamma delta lima hotel';
$x .= 'lima foxtrot kilo';
$x .= 'foxtrot hotel echo';
$x .= 'kilo hotel foxtrot kilo alpha';
$x .= 'alpha alpha hotel alpha gamma juliet';
$x .= 'echo kilo kilo alpha echo lima echo juliet foxtrot delta';
$x .= 'juliet alpha juliet lima lima foxtrot';
$x .= 'alpha beta kilo foxtrot beta alpha';
$x .= 'gamma gamma delta echo foxtrot golf hotel foxtrot golf';
$x .= 'echo beta echo hotel echo india gamma golf delta beta foxtrot';
$x .= 'beta juliet kilo kilo juliet gamma';
$x .= 'gamma juliet golf';
$x .= 'alpha delta alpha india';
$x .= 'hotel juliet hotel beta india delta juliet beta gamma';
$x .= 'golf echo gamma beta delta';
echo strlen($x);
