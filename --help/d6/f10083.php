<?php
$x = 'india juliet lima kilo lima juliet';
$x .= 'lima kilo foxtrot india';
$x .= 'hotel gamma alpha foxtrot';
$x .= 'hotel alpha kilo hotel lima india alpha hotel gamma';
$x .= 'foxtrot kilo lima hotel kilo foxtrot foxtrot foxtrot alpha delta';
$x .= 'foxtrot foxtrot lima';
$x .= 'alpha hotel hotel gamma alpha alpha juliet echo';
$x .= 'foxtrot echo gamma juliet india echo juliet delta foxtrot';
$x .= 'gamma alpha beta hotel hotel lima kilo alpha juliet echo kilo golf';
$x .= 'delta hotel hotel beta';
$x .= 'echo gamma juliet';
$x .= 'hotel echo hotel foxtrot delta hotel india echo hotel beta hotel';
$x .= 'juliet golf gamma kilo alpha echo foxtrot echo echo hotel lima';
$x .= 'kilo delta echo lima alpha beta lima beta lima';
echo strlen($x);
