<?php
$x = 'juliet lima hotel';
$x .= 'beta golf india alpha india alpha golf alpha';
$x .= 'lima kilo juliet lima echo delta india kilo';
$x .= 'lima golf juliet lima beta lima juliet beta echo golf echo';
$x .= 'juliet india india lima hotel golf gamma hotel gamma foxtrot';
echo strlen($x);
