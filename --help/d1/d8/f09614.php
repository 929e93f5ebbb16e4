<?php
$x = 'lima delta golf beta golf beta beta foxtrot gamma gamma beta foxtrot';
$x .= 'beta hotel lima delta foxtrot beta lima golf';
$x .= 'hotel echo beta beta beta echo india echo juliet beta';
$x .= 'foxtrot beta gamma golf';
$x .= 'hotel foxtrot gamma juliet juliet echo';
$x .= 'alpha echo juliet';
$x .= 'juliet golf lima alpha juliet juliet beta golf echo lima kilo';
$x .= 'india juliet kilo gamma echo echo alpha juliet';
$x .= 'golf lima juliet beta kilo gamma juliet delta hotel india';
$x .= 'lima beta golf delta alpha juliet lima';
$x .= 'hotel gamma gamma juliet beta juliet lima kilo india juliet delta echo';
$x .= 'beta hotel alpha gamma foxtrot hotel lima golf golf lima echo';
echo strlen($x);
