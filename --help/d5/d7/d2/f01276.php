<?php
$x = 'alpha kilo hotel kilo beta echo beta golf foxtrot alpha golf delta';
$x .= 'kilo gamma delta';
$x .= 'golf foxtrot kilo hotel beta echo alpha gamma lima';
$x .= 'gamma alpha lima golf gamma hotel';
$x .= 'lima foxtrot echo foxtrot india kilo hotel kilo';
$x .= 'juliet kilo delta';
$x .= 'lima lima alpha';
$x .= 'beta beta foxtrot alpha alpha delta alpha golf beta india alpha';
$x .= 'gamma beta hotel foxtrot india gamma juliet gamma delta lima hotel echo';
$x .= 'alpha delta beta india';
$x .= 'gamma echo delta gamma';
$x .= 'gamma foxtrot hotel golf foxtrot foxtrot kilo echo';
$x .= 'india india beta hotel golf echo foxtrot alpha lima india kilo foxtrot';
$x .= 'beta india golf golf hotel golf';
echo strlen($x);
