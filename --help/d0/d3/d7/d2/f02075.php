<?php
$x = 'lima lima lima lima lima';
$x .= 'golf foxtrot beta golf beta alpha foxtrot golf beta juliet';
$x .= 'beta juliet lima juliet';
$x .= 'delta kilo hotel foxtrot lima kilo';
$x .= 'alpha hotel hotel beta juliet alpha';
$x .= 'hotel beta kilo foxtrot foxtrot kilo gamma';
$x .= 'gamma beta lima';
$x .= 'golf lima hotel india alpha golf';
$x .= 'alpha alpha juliet kilo juliet juliet lima alpha beta';
$x .= 'kilo foxtrot hotel foxtrot delta';
$x .= 'beta beta hotel delta gamma delta echo gamma alpha kilo alpha kilo';
echo strlen($x);
