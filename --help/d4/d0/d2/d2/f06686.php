<?php
$x = 'alpha lima echo india foxtrot beta delta delta india kilo golf juliet';
$x .= 'lima juliet kilo beta lima delta india lima alpha alpha india alpha';
$x .= 'delta lima hotel alpha alpha';
$x .= 'alpha alpha gamma alpha alpha';
$x .= 'juliet foxtrot lima delta beta golf juliet golf';
$x .= 'gamma lima golf kilo gamma lima hotel india';
$x .= 'beta golf alpha golf echo juliet hotel gamma hotel';
$x .= 'delta lima foxtrot';
$x .= 'beta gamma india foxtrot juliet india gamma india delta india echo echo';
$x .= 'delta golf gamma delta alpha foxtrot gamma beta alpha beta';
$x .= 'foxtrot foxtrot echo foxtrot kilo lima foxtrot golf kilo india kilo foxtrot';
echo strlen($x);
