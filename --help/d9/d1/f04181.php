<?php
$x = 'alpha golf delta gamma delta';
$x .= 'india beta foxtrot india juliet beta golf';
$x .= 'alpha echo juliet echo echo gamma';
$x .= 'delta gamma gamma kilo delta foxtrot echo delta beta foxtrot';
$x .= 'delta lima kilo';
$x .= 'juliet foxtrot lima gamma hotel hotel delta';
$x .= 'lima foxtrot kilo gamma india india delta foxtrot beta alpha golf gamma';
$x .= 'hotel lima beta';
$x .= 'beta foxtrot hotel gamma gamma echo alpha kilo foxtrot juliet golf';
$x .= 'kilo kilo hotel india golf golf';
$x .= 'hotel foxtrot kilo juliet hotel india beta hotel';
$x .= 'delta alpha india';
$x .= 'lima juliet delta beta alpha india echo kilo india';
$x .= 'india gamma alpha hotel juliet beta juliet juliet kilo echo';
$x .= 'alpha delta gamma juliet hotel delta';
$x .= 'juliet delta golf juliet gamma gamma beta beta echo juliet kilo alpha';
echo strlen($x);
