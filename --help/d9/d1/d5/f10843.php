<?php
$x = 'india india golf echo juliet juliet kilo';
$x .= 'hotel golf gamma india juliet golf hotel foxtrot';
$x .= 'beta india gamma lima hotel gamma gamma delta beta gamma';
$x .= 'beta beta gamma gamma delta alpha juliet lima';
$x .= 'beta gamma golf';
$x .= 'golf gamma delta beta beta alpha kilo beta echo echo india';
$x .= 'kilo hotel golf gamma delta alpha hotel';
$x .= 'gamma kilo hotel lima alpha echo foxtrot hotel foxtrot foxtrot delta beta';
echo strlen($x);
