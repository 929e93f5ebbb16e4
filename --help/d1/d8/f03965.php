<?php
$x = 'india alpha foxtrot beta delta delta echo lima alpha alpha alpha kilo';
$x .= 'echo hotel golf alpha golf beta foxtrot lima delta foxtrot echo juliet';
$x .= 'hotel beta hotel gamma kilo kilo hotel beta juliet hotel india kilo';
$x .= 'gamma juliet india foxtrot foxtrot india';
$x .= 'hotel foxtrot hotel foxtrot kilo juliet kilo india';
echo strlen($x);
