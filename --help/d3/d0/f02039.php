<?php
$x = 'alpha golf lima juliet echo foxtrot';
$x .= 'juliet delta juliet india juliet gamma kilo delta echo alpha juliet';
$x .= 'juliet alpha delta beta lima echo beta kilo';
$x .= 'hotel foxtrot india lima golf foxtrot hotel india juliet golf echo india';
$x .= 'india golf delta kilo golf';
$x .= 'gamma beta india golf foxtrot delta echo hotel juliet echo beta gamma';
$x .= 'echo alpha lima';
$x .= 'gamma juliet lima beta india foxtrot beta golf';
$x .= 'alpha hotel foxtrot india echo';
$x .= 'foxtrot kilo echo echo juliet beta lima hotel';
$x .= 'delta echo foxtrot foxtrot lima gamma india gamma lima foxtrot juliet india';
$x .= 'kilo golf juliet golf india kilo india alpha';
echo strlen($x);
