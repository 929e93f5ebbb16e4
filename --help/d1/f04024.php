<?php
$x = 'hotel juliet kilo echo gamma echo juliet kilo';
$x .= 'alpha golf kilo alpha hotel lima golf foxtrot beta';
$x .= 'beta beta gamma hotel gamma golf beta echo lima india hotel';
$x .= 'hotel juliet juliet echo gamma delta india beta beta kilo';
$x .= 'lima juliet hotel foxtrot foxtrot echo kilo';
echo strlen($x);
