<?php
$x = 'alpha golf alpha kilo kilo lima gamma india kilo';
$x .= 'alpha echo hotel india india beta alpha';
$x .= 'delta india alpha alpha';
$x .= 'gamma foxtrot juliet foxtrot foxtrot gamma delta';
$x .= 'india juliet india kilo hotel kilo juliet lima';
$x .= 'kilo echo delta india golf juliet echo';
$x .= 'golf kilo golf foxtrot hotel kilo foxtrot juliet';
$x .= 'hotel india alpha juliet golf echo gamma lima';
echo strlen($x);
