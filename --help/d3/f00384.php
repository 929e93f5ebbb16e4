<?php
$x = 'beta india kilo kilo delta lima';
$x .= 'hotel lima hotel alpha juliet foxtrot golf alpha juliet hotel india echo';
$x .= 'echo echo hotel';
$x .= 'kilo echo india kilo golf';
$x .= 'alpha echo hotel echo juliet echo echo india india gamma gamma';
$x .= 'beta lima beta';
$x .= 'beta beta hotel golf hotel gamma golf delta juliet delta gamma';
$x .= 'hotel hotel hotel gamma foxtrot echo gamma gamma hotel golf lima';
$x .= 'hotel kilo echo juliet hotel delta gamma hotel kilo delta';
$x .= 'alpha delta alpha lima india golf gamma lima golf echo gamma';
$x .= 'delta lima echo juliet';
$x .= 'foxtrot golf golf echo juliet hotel beta';
$x .= 'alpha hotel golf echo beta beta echo alpha golf beta';
echo strlen($x);
