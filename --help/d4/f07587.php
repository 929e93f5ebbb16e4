<?php
$x = 'echo echo india alpha echo foxtrot gamma gamma kilo golf';
$x .= 'juliet india golf';
$x .= 'india lima gamma delta juliet juliet delta delta';
$x .= 'juliet hotel gamma kilo alpha hotel';
$x .= 'foxtrot echo gamma foxtrot foxtrot foxtrot lima echo';
$x .= 'delta kilo foxtrot hotel alpha';
$x .= 'beta echo juliet hotel foxtrot echo juliet golf beta hotel golf foxtrot';
$x .= 'juliet gamma lima alpha alpha echo beta';
$x .= 'lima lima beta lima beta gamma beta juliet lima';
$x .= 'beta alpha foxtrot lima beta foxtrot beta lima echo alpha echo kilo';
$x .= 'india lima lima india foxtrot';
$x .= 'gamma delta gamma echo beta india india';
$x .= 'hotel juliet beta india juliet';
$x .= 'delta lima foxtrot alpha';
echo strlen($x);
