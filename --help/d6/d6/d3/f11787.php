<?php
$x = 'gamma beta beta delta india delta alpha delta juliet delta';
$x .= 'lima india lima kilo alpha juliet kilo lima echo';
$x .= 'juliet beta juliet hotel delta';
$x .= 'hotel delta india foxtrot hotel beta golf golf echo golf kilo hotel';
$x .= 'kilo gamma india foxtrot';
$x .= 'hotel beta india gamma delta echo';
$x .= 'foxtrot india delta lima golf juliet hotel juliet hotel lima';
$x .= 'gamma gamma gamma lima beta alpha';
$x .= 'hotel hotel lima beta hotel golf beta beta';
echo strlen($x);
