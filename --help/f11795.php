<?php
$x = 'golf juliet india india echo kilo echo kilo hotel';
$x .= 'beta gamma delta delta delta hotel';
$x .= 'hotel golf delta juliet delta juliet india kilo foxtrot beta golf';
$x .= 'golf kilo foxtrot juliet juliet lima foxtrot juliet alpha';
$x .= 'echo golf kilo kilo beta gamma gamma kilo juliet gamma';
$x .= 'alpha lima gamma lima alpha juliet';
$x .= 'gamma gamma beta golf alpha india echo alpha india delta delta';
$x .= 'echo alpha delta delta lima beta hotel echo foxtrot foxtrot';
$x .= 'lima delta golf gamma golf alpha gamma delta';
$x .= 'kilo gamma kilo foxtrot hotel lima hotel kilo foxtrot foxtrot';
$x .= 'gamma alpha india delta gamma gamma';
$x .= 'hotel echo hotel foxtrot delta echo foxtrot golf beta hotel lima hotel';
$x .= 'lima lima golf india india foxtrot delta india india lima foxtrot';
$x .= 'foxtrot echo hotel echo hotel gamma juliet india lima';
$x .= 'delta juliet lima';
$x .= 'india india golf foxtrot hotel hotel lima beta echo delta golf';
echo strlen($x);
