<?php
$x = 'alpha juliet india juliet juliet foxtrot hotel gamma golf kilo foxtrot india';
$x .= 'hotel beta beta delta echo';
$x .= 'kilo beta delta delta hotel kilo foxtrot gamma delta';
$x .= 'hotel gamma juliet juliet hotel golf foxtrot gamma hotel echo';
$x .= 'foxtrot hotel lima foxtrot kilo golf golf delta india juliet';
$x .= 'echo lima gamma juliet lima alpha';
$x .= 'foxtrot alpha india foxtrot juliet gamma hotel';
$x .= 'juliet beta india alpha foxtrot';
$x .= 'echo gamma alpha echo juliet juliet gamma golf juliet lima';
$x .= 'juliet lima alpha hotel juliet alpha juliet echo echo kilo echo';
$x .= 'beta juliet gamma golf gamma hotel gamma lima golf alpha';
$x .= 'delta juliet kilo lima kilo alpha hotel alpha foxtrot juliet alpha alpha';
echo strlen($x);
