<?php
$x = 'hotel echo golf hotel beta beta';
$x .= 'lima foxtrot alpha hotel kilo alpha gamma alpha kilo beta';
$x .= 'foxtrot india foxtrot kilo gamma kilo delta';
$x .= 'alpha juliet gamma gamma kilo gamma beta';
$x .= 'echo alpha gamma hotel hotel';
$x .= 'lima lima juliet echo delta lima alpha alpha beta alpha echo';
$x .= 'alpha beta alpha alpha golf gamma hotel india juliet echo';
$x .= 'delta alpha echo lima hotel';
$x .= 'beta kilo delta gamma foxtrot lima juliet hotel beta golf gamma';
$x .= 'beta alpha foxtrot';
echo strlen($x);
