<?php
$x = 'beta echo gamma india foxtrot delta delta beta golf';
$x .= 'golf echo foxtrot hotel india lima india delta hotel gamma lima alpha';
$x .= 'foxtrot kilo hotel alpha';
$x .= 'india india beta india beta echo lima';
$x .= 'echo beta juliet gamma gamma beta india alpha echo beta juliet beta';
$x .= 'juliet gamma foxtrot foxtrot';
$x .= 'lima echo beta beta hotel kilo lima hotel gamma';
$x .= 'kilo alpha hotel golf india';
$x .= 'golf delta hotel echo delta india alpha';
$x .= 'echo juliet beta hotel gamma';
$x .= 'hotel hotel kilo echo hotel gamma';
$x .= 'lima delta echo delta';
$x .= 'beta kilo golf';
$x .= 'alpha alpha beta golf foxtrot kilo hotel echo beta';
$x .= 'gamma beta echo juliet echo beta alpha india delta';
$x .= 'beta alpha kilo echo alpha lima gamma hotel echo hotel golf';
echo strlen($x);
