<?php
$x = 'hotel hotel echo juliet beta';
$x .= 'india gamma lima gamma beta india india beta beta juliet';
$x .= 'india india hotel echo kilo';
$x .= 'delta kilo golf gamma beta india beta alpha delta delta foxtrot';
$x .= 'alpha echo kilo gamma kilo delta golf beta beta india india';
$x .= 'echo juliet foxtrot golf lima';
$x .= 'kilo beta juliet hotel delta alpha kilo lima golf alpha';
$x .= 'gamma juliet juliet';
$x .= 'delta gamma golf lima golf alpha';
$x .= 'golf foxtrot delta foxtrot kilo echo hotel india';
$x .= 'gamma gamma kilo lima juliet kilo beta';
$x .= 'alpha kilo beta delta india golf beta foxtrot';
$x .= 'india kilo kilo lima hotel lima alpha alpha hotel hotel';
$x .= 'kilo india foxtrot india gamma lima hotel alpha juliet';
echo strlen($x);
