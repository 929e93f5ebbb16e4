<?php
$x = 'beta juliet echo alpha echo foxtrot india';
$x .= 'kilo echo beta juliet india juliet lima hotel foxtrot beta';
$x .= 'echo kilo foxtrot kilo alpha gamma hotel alpha';
$x .= 'juliet hotel beta juliet juliet beta india gamma hotel kilo beta';
$x .= 'delta juliet lima echo';
$x .= 'delta golf juliet';
$x .= 'gamma beta alpha juliet golf alpha golf golf hotel beta foxtrot';
echo strlen($x);
