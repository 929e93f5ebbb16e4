<?php
$x = 'beta foxtrot beta gamma kilo';
$x .= 'gamma beta juliet india juliet kilo golf foxtrot india beta gamma';
$x .= 'delta foxtrot lima gamma lima golf kilo delta india';
$x .= 'hotel juliet beta golf foxtrot gamma alpha';
$x .= 'lima delta kilo golf alpha india delta delta kilo';
$x .= 'hotel lima foxtrot kilo juliet foxtrot golf';
$x .= 'alpha foxtrot beta echo kilo';
$x .= 'foxtrot foxtrot india foxtrot india juliet echo india golf gamma kilo golf';
$x .= 'alpha golf delta lima india india juliet alpha foxtrot delta hotel';
$x .= 'alpha juliet alpha golf echo juliet hotel hotel lima kilo lima beta';
echo strlen($x);
