<?php
$x = 'kilo golf lima beta foxtrot delta kilo delta golf';
$x .= 'hotel gamma alpha golf delta lima kilo gamma alpha beta echo juliet';
$x .= 'delta india lima';
$x .= 'hotel golf india lima';
$x .= 'golf alpha foxtrot beta';
$x .= 'hotel india hotel kilo gamma';
$x .= 'beta india foxtrot lima golf india alpha india foxtrot juliet';
echo strlen($x);
