<?php
$x = 'delta india delta';
$x .= 'foxtrot juliet gamma delta echo hotel gamma beta india delta';
$x .= 'golf juliet beta golf hotel';
$x .= 'kilo kilo foxtrot echo alpha';
$x .= 'echo gamma golf golf foxtrot delta golf foxtrot juliet';
$x .= 'delta lima lima gamma gamma echo';
$x .= 'golf alpha golf delta kilo alpha lima kilo india lima';
$x .= 'delta gamma kilo';
$x .= 'alpha beta foxtrot kilo foxtrot';
$x .= 'india alpha gamma alpha india golf golf lima beta';
$x .= 'echo juliet alpha golf hotel echo juliet';
$x .= 'delta india kilo alpha india alpha juliet beta kilo gamma delta';
$x .= 'foxtrot delta lima lima hotel';
$x .= 'juliet alpha golf alpha beta alpha foxtrot';
$x .= 'kilo golf alpha india kilo foxtrot hotel kilo foxtrot juliet';
$x .= 'alpha golf juliet juliet delta lima foxtrot';
echo strlen($x);
