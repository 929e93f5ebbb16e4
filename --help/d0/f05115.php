<?php
$x = 'juliet gamma delta';
$x .= 'hotel foxtrot lima hotel kilo lima';
$x .= 'kilo juliet golf lima alpha';
$x .= 'golf juliet echo juliet alpha hotel foxtrot echo gamma lima';
$x .= 'gamma foxtrot india juliet delta golf foxtrot foxtrot hotel gamma delta';
echo strlen($x);
