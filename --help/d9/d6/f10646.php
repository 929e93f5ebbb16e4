<?php
$x = 'juliet india alpha foxtrot echo';
$x .= 'foxtrot lima alpha hotel kilo juliet';
$x .= 'echo delta juliet gamma beta juliet foxtrot delta kilo foxtrot';
$x .= 'foxtrot beta foxtrot gamma golf juliet delta india gamma juliet beta beta';
$x .= 'alpha lima hotel hotel india alpha alpha gamma delta echo echo';
$x .= 'india golf india beta delta';
$x .= 'lima kilo gamma beta alpha hotel juliet hotel hotel echo juliet';
echo strlen($x);
