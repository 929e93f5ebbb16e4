<?php
$x = 'hotel golf delta';
$x .= 'golf kilo echo echo alpha delta alpha';
$x .= 'lima foxtrot hotel alpha hotel delta hotel juliet golf kilo kilo';
$x .= 'delta kilo juliet';
$x .= 'india alpha delta golf echo foxtrot juliet beta hotel';
$x .= 'beta gamma golf hotel alpha delta india golf kilo golf juliet';
$x .= 'hotel hotel gamma delta india hotel';
$x .= 'hotel gamma gamma kilo';
$x .= 'alpha golf lima hotel lima kilo delta';
echo strlen($x);
