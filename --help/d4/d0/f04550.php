<?php
$x = 'alpha lima lima hotel foxtrot hotel kilo india lima';
$x .= 'delta lima kilo beta kilo golf foxtrot juliet';
$x .= 'juliet gamma kilo lima lima india kilo india';
$x .= 'alpha hotel kilo';
$x .= 'juliet hotel gamma lima';
$x .= 'lima india echo juliet golf golf juliet delta kilo';
$x .= 'delta juliet echo india juliet';
$x .= 'delta hotel gamma beta';
$x .= 'alpha india alpha lima beta beta juliet golf';
$x .= 'juliet foxtrot golf beta lima delta kilo';
$x .= 'hotel lima delta beta gamma alpha gamma india gamma hotel';
$x .= 'echo kilo lima delta hotel india alpha foxtrot lima golf';
echo strlen($x);
