<?php
$x = 'lima gamma golf golf gamma beta lima hotel india beta';
$x .= 'juliet alpha gamma juliet kilo india hotel lima juliet';
$x .= 'golf alpha hotel lima india golf kilo echo echo alpha beta';
$x .= 'echo gamma echo foxtrot echo hotel echo foxtrot';
$x .= 'echo juliet juliet';
$x .= 'india lima beta lima india alpha lima foxtrot lima gamma';
$x .= 'lima hotel gamma juliet beta';
$x .= 'kilo foxtrot delta beta gamma alpha alpha lima';
$x .= 'juliet kilo lima hotel beta foxtrot hotel hotel gamma delta india';
$x .= 'echo alpha gamma delta echo kilo kilo kilo golf';
$x .= 'hotel beta echo foxtrot foxtrot india foxtrot delta india kilo gamma';
echo strlen($x);
