<?php
$x = 'delta alpha hotel delta hotel gamma echo juliet golf golf';
$x .= 'lima juliet juliet gamma';
$x .= 'alpha alpha delta hotel juliet hotel beta foxtrot golf kilo';
$x .= 'kilo alpha delta kilo gamma';
$x .= 'beta kilo lima golf';
$x .= 'kilo hotel lima juliet echo';
$x .= 'echo india lima delta juliet alpha juliet beta foxtrot kilo';
$x .= 'gamma echo golf golf';
$x .= 'foxtrot alpha golf kilo india echo foxtrot delta golf kilo gamma';
$x .= 'alpha echo echo hotel foxtrot echo golf hotel delta';
$x .= 'golf alpha foxtrot lima beta beta hotel india alpha golf';
$x .= 'india golf foxtrot hotel delta beta delta echo golf echo beta beta';
$x .= 'golf juliet lima kilo golf foxtrot foxtrot echo gamma';
$x .= 'lima india lima foxtrot foxtrot hotel gamma';
$x .= 'juliet india juliet lima gamma beta delta echo alpha echo kilo';
$x .= 'golf kilo india kilo foxtrot alpha delta foxtrot';
$x .= 'juliet alpha golf juliet kilo alpha kilo hotel lima golf golf echo';
echo strlen($x);
