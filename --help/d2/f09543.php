<?php
$x = 'juliet echo gamma golf kilo gamma';
$x .= 'juliet juliet delta lima foxtrot foxtrot delta gamma lima beta beta juliet';
$x .= 'golf gamma kilo echo foxtrot gamma beta';
$x .= 'beta juliet alpha delta';
$x .= 'delta beta golf';
$x .= 'foxtrot echo beta foxtrot lima india india gamma golf lima';
$x .= 'beta beta foxtrot lima golf lima hotel echo golf';
$x .= 'echo india lima india alpha';
$x .= 'india india kilo gamma gamma beta india alpha alpha beta';
$x .= 'kilo echo echo juliet echo kilo';
$x .= 'alpha delta india alpha gamma alpha';
$x .= 'gamma beta india india beta kilo alpha alpha echo india kilo echo';
$x .= 'india lima foxtrot delta';
$x .= 'lima india lima golf kilo golf';
$x .= 'hotel kilo gamma alpha hotel beta golf golf foxtrot india';
$x .= 'golf delta foxtrot kilo echo alpha foxtrot hotel india beta hotel';
$x .= 'hotel foxtrot india lima gamma delta';
echo strlen($x);
