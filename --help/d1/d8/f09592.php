<?php
$x = 'juliet kilo echo india';
$x .= 'echo foxtrot beta echo golf foxtrot kilo foxtrot';
$x .= 'beta kilo echo delta gamma';
$x .= 'delta gamma golf echo lima delta echo delta';
$x .= 'echo kilo kilo alpha golf beta juliet india';
$x .= 'echo beta kilo echo delta';
$x .= 'echo echo delta juliet lima foxtrot hotel gamma golf';
$x .= 'india lima hotel kilo delta';
$x .= 'delta beta golf foxtrot kilo';
$x .= 'juliet alpha lima';
$x .= 'beta gamma beta foxtrot lima echo';
$x .= 'kilo echo kilo juliet juliet';
$x .= 'foxtrot alpha hotel juliet india delta juliet delta echo juliet';
$x .= 'india beta golf lima delta';
$x .= 'alpha alpha echo delta';
$x .= 'kilo lima golf foxtrot beta';
echo strlen($x);
