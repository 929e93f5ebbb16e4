<?php
$x = 'beta echo delta india juliet lima';
$x .= 'gamma gamma alpha echo alpha kilo beta golf foxtrot foxtrot hotel';
$x .= 'foxtrot golf alpha echo india lima delta hotel';
$x .= 'golf beta beta foxtrot gamma india india delta hotel india lima lima';
$x .= 'alpha delta gamma india juliet india juliet beta kilo';
$x .= 'echo foxtrot delta hotel echo juliet';
$x .= 'lima golf alpha lima golf';
$x .= 'india delta juliet echo kilo hotel gamma kilo lima gamma';
$x .= 'echo kilo gamma juliet golf';
$x .= 'gamma lima hotel echo gamma juliet';
$x .= 'beta juliet india kilo india delta delta';
$x .= 'foxtrot foxtrot gamma lima golf echo india india golf hotel';
$x .= 'hotel hotel kilo foxtrot kilo india foxtrot lima kilo';
echo strlen($x);
