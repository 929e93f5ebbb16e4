<?php
$x = 'juliet lima india beta india golf hotel';
$x .= 'gamma alpha echo alpha lima kilo delta foxtrot';
$x .= 'juliet gamma india alpha lima gamma lima hotel lima';
$x .= 'delta echo hotel beta echo golf golf juliet juliet';
$x .= 'delta hotel delta echo alpha gamma hotel echo golf kilo hotel gamma';
$x .= 'delta beta gamma alpha hotel golf beta gamma lima';
$x .= 'juliet foxtrot kilo beta hotel beta beta golf beta echo golf';
$x .= 'india lima lima delta beta beta lima';
$x .= 'india kilo foxtrot echo';
$x .= 'lima golf hotel foxtrot gamma golf alpha foxtrot india gamma';
$x .= 'kilo india gamma hotel india hotel alpha';
$x .= 'lima gamma lima juliet echo kilo beta alpha gamma golf india';
$x .= 'lima echo juliet foxtrot hotel beta india kilo beta india alpha lima';
echo strlen($x);
