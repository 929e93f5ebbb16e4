<?php
$x = 'gamma lima lima lima gamma india alpha golf gamma golf juliet';
$x .= 'alpha beta alpha kilo hotel';
$x .= 'golf juliet delta';
$x .= 'juliet kilo foxtrot india golf hotel foxtrot';
$x .= 'delta echo echo alpha hotel gamma kilo india';
$x .= 'foxtrot echo juliet beta golf beta foxtrot kilo lima foxtrot hotel foxtrot';
$x .= 'golf gamma kilo lima hotel kilo golf alpha kilo india juliet beta';
$x .= 'hotel gamma beta foxtrot foxtrot alpha hotel golf echo delta india';
$x .= 'hotel india echo lima golf hotel gamma beta echo beta gamma kilo';
echo strlen($x);
