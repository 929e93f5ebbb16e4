<?php
$x = 'kilo delta kilo lima beta echo';
$x .= 'juliet juliet beta lima beta india india gamma foxtrot delta';
$x .= 'alpha gamma hotel kilo gamma foxtrot';
$x .= 'delta alpha hotel echo gamma alpha lima alpha juliet';
$x .= 'hotel delta lima golf alpha delta golf beta beta delta alpha golf';
$x .= 'gamma india alpha gamma juliet kilo juliet golf beta beta foxtrot';
$x .= 'echo echo echo hotel foxtrot delta lima hotel hotel foxtrot alpha hotel';
$x .= 'kilo india foxtrot golf india foxtrot india gamma lima india delta';
$x .= 'lima kilo alpha foxtrot lima beta alpha hotel foxtrot kilo';
$x .= 'golf lima delta alpha india golf kilo lima delta golf echo';
$x .= 'golf alpha gamma foxtrot foxtrot echo';
echo strlen($x);
