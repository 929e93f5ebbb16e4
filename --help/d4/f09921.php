<?php
$x = 'india juliet hotel';
$x .= 'delta beta hotel foxtrot foxtrot lima golf india hotel juliet';
$x .= 'beta delta alpha';
$x .= 'kilo echo kilo lima hotel beta hotel gamma juliet golf hotel lima';
$x .= 'juliet echo alpha';
$x .= 'kilo kilo delta foxtrot';
$x .= 'lima gamma gamma beta india kilo';
echo strlen($x);
