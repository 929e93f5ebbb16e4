<?php
$x = 'gamma lima beta gamma alpha';
$x .= 'beta kilo gamma hotel lima gamma lima kilo';
$x .= 'golf alpha echo gamma kilo alpha hotel lima hotel delta beta gamma';
$x .= 'delta echo hotel beta kilo echo alpha kilo kilo alpha golf alpha';
$x .= 'india kilo beta gamma golf kilo delta juliet';
$x .= 'golf foxtrot foxtrot lima echo lima kilo foxtrot india golf juliet juliet';
$x .= 'india hotel india foxtrot beta echo lima';
$x .= 'alpha juliet delta juliet foxtrot';
echo strlen($x);
