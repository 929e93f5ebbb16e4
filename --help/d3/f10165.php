<?php
$x = 'gamma lima delta echo lima india juliet gamma beta golf';
$x .= 'beta delta foxtrot alpha beta alpha gamma beta juliet lima alpha kilo';
$x .= 'foxtrot lima foxtrot gamma hotel beta hotel kilo golf';
echo strlen($x);
