<?php
$x = 'hotel kilo golf hotel beta beta kilo echo alpha';
$x .= 'lima hotel juliet juliet india juliet gamma';
$x .= 'delta juliet alpha india foxtrot golf lima india beta delta';
$x .= 'gamma beta hotel kilo gamma hotel lima alpha alpha';
echo strlen($x);
