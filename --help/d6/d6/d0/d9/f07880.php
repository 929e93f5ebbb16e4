<?php
$x = 'beta lima foxtrot beta lima juliet juliet echo lima';
$x .= 'echo echo golf kilo echo';
$x .= 'lima delta golf lima';
$x .= 'india hotel delta lima lima hotel';
$x .= 'foxtrot golf foxtrot lima delta';
$x .= 'beta kilo beta golf hotel lima';
$x .= 'golf foxtrot alpha juliet india juliet gamma beta hotel foxtrot golf echo';
$x .= 'hotel lima delta beta hotel echo gamma';
$x .= 'alpha gamma hotel alpha beta beta juliet lima golf juliet';
$x .= 'kilo gamma alpha golf golf golf hotel';
$x .= 'hotel golf echo gamma foxtrot india delta india beta foxtrot';
$x .= 'foxtrot alpha beta juliet foxtrot echo juliet golf echo echo juliet';
$x .= 'alpha hotel lima echo india';
$x .= 'alpha foxtrot juliet gamma lima juliet kilo';
$x .= 'juliet beta alpha kilo beta juliet echo juliet juliet beta foxtrot alpha';
echo strlen($x);
