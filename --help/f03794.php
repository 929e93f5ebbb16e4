<?php
$x = 'juliet golf hotel juliet';
$x .= 'echo hotel delta india delta echo delta lima alpha';
$x .= 'echo delta gamma golf beta delta foxtrot gamma';
$x .= 'echo beta juliet hotel juliet echo kilo foxtrot golf';
$x .= 'delta lima beta';
$x .= 'hotel foxtrot golf';
$x .= 'hotel lima gamma beta lima beta';
$x .= 'gamma beta alpha kilo lima golf';
$x .= 'alpha foxtrot hotel gamma delta delta';
$x .= 'alpha alpha delta india kilo alpha alpha';
$x .= 'juliet echo gamma beta gamma hotel hotel';
$x .= 'delta india beta gamma india echo beta golf golf';
$x .= 'beta lima foxtrot echo lima lima kilo delta golf';
$x .= 'india foxtrot gamma alpha hotel delta delta kilo';
$x .= 'gamma alpha golf alpha hotel';
$x .= 'golf golf india gamma juliet kilo kilo lima alpha';
echo strlen($x);
