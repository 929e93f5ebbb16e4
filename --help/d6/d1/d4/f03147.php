<?php
$x = 'beta hotel kilo juliet lima foxtrot echo juliet beta delta';
$x .= 'alpha echo delta foxtrot';
$x .= 'lima golf echo alpha echo lima golf foxtrot hotel echo kilo';
$x .= 'hotel kilo juliet hotel foxtrot alpha';
$x .= 'delta kilo delta';
$x .= 'golf beta delta kilo gamma golf foxtrot echo';
$x .= 'beta lima alpha hotel juliet delta echo beta';
$x .= 'foxtrot india alpha delta delta delta hotel india gamma gamma foxtrot india';
$x .= 'golf gamma juliet beta echo echo india gamma alpha gamma gamma echo';
$x .= 'india india echo juliet foxtrot golf echo kilo';
$x .= 'alpha echo foxtrot';
$x .= 'golf foxtrot echo india beta kilo kilo gamma juliet golf delta';
$x .= 'gamma gamma beta hotel delta';
$x .= 'foxtrot echo alpha hotel foxtrot alpha echo kilo foxtrot';
$x .= 'kilo golf golf kilo alpha lima gamma delta';
echo strlen($x);
