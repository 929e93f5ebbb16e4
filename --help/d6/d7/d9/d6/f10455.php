<?php
$x = 'india juliet delta foxtrot beta';
$x .= 'delta delta kilo gamma beta hotel echo';
$x .= 'beta lima juliet foxtrot alpha';
$x .= 'delta lima hotel echo kilo juliet lima hotel india alpha golf';
$x .= 'india alpha gamma kilo india gamma alpha delta echo juliet';
$x .= 'golf hotel golf alpha delta foxtrot echo lima';
$x .= 'juliet kilo foxtrot kilo kilo lima delta india delta echo gamma lima';
$x .= 'juliet alpha beta delta kilo delta beta juliet lima juliet';
$x .= 'india hotel india golf hotel';
$x .= 'foxtrot delta kilo hotel golf india lima delta echo';
$x .= 'india alpha lima alpha hotel alpha';
$x .= 'lima juliet foxtrot juliet beta echo beta gamma golf';
$x .= 'delta hotel delta echo';
$x .= 'gamma kilo golf';
echo strlen($x);
