<?php
$x = 'kilo echo echo gamma golf gamma gamma juliet alpha lima';
$x .= 'beta kilo india lima alpha gamma beta';
$x .= 'juliet alpha alpha lima juliet lima';
$x .= 'foxtrot echo echo hotel';
$x .= 'india echo echo gamma lima beta hotel juliet golf';
$x .= 'gamma delta echo';
$x .= 'lima hotel gamma kilo gamma golf juliet foxtrot beta juliet delta';
$x .= 'kilo kilo kilo lima gamma india kilo foxtrot foxtrot hotel gamma';
$x .= 'india lima foxtrot';
$x .= 'india delta hotel gamma echo juliet beta beta gamma beta alpha beta';
$x .= 'hotel kilo delta kilo gamma lima';
$x .= 'alpha delta delta alpha hotel delta gamma india hotel kilo delta beta';
$x .= 'beta beta delta hotel';
$x .= 'alpha juliet gamma alpha';
$x .= 'juliet golf foxtrot kilo';
echo strlen($x);
