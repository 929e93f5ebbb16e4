<?php
$x = 'echo alpha hotel echo alpha';
$x .= 'echo gamma beta gamma kilo gamma lima golf juliet';
$x .= 'lima india foxtrot hotel juliet lima golf juliet kilo foxtrot';
$x .= 'lima hotel gamma foxtrot foxtrot';
$x .= 'juliet alpha beta beta india beta kilo lima hotel foxtrot alpha juliet';
$x .= 'kilo gamma lima alpha kilo juliet foxtrot beta';
$x .= 'delta delta alpha beta gamma kilo india alpha golf golf india alpha';
$x .= 'alpha foxtrot golf foxtrot echo';
$x .= 'juliet golf hotel delta echo foxtrot golf lima foxtrot echo golf kilo';
$x .= 'gamma echo kilo lima golf foxtrot alpha echo hotel gamma beta';
$x .= 'lima alpha beta kilo foxtrot';
$x .= 'india alpha india golf delta lima echo';
$x .= 'golf alpha juliet';
$x .= 'beta juliet foxtrot echo delta';
$x .= 'kilo hotel delta kilo beta alpha';
echo strlen($x);
