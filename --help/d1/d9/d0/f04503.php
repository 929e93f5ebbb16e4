<?php
$x = 'juliet juliet lima foxtrot';
$x .= 'alpha golf juliet gamma delta lima alpha delta';
$x .= 'golf hotel gamma echo gamma hotel gamma';
$x .= 'alpha gamma kilo juliet gamma';
$x .= 'gamma juliet lima juliet alpha';
$x .= 'juliet lima lima golf gamma';
$x .= 'gamma alpha alpha';
$x .= 'foxtrot alpha beta gamma gamma lima echo';
$x .= 'lima hotel juliet foxtrot echo alpha lima lima echo beta';
$x .= 'delta foxtrot kilo india hotel india juliet gamma';
$x .= 'delta beta lima india alpha golf echo india kilo';
$x .= 'kilo lima echo juliet gamma gamma india alpha alpha alpha';
echo strlen($x);
