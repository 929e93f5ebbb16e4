<?php
$x = 'kilo alpha lima hotel';
$x .= 'delta echo lima alpha beta gamma hotel golf hotel';
$x .= 'golf foxtrot hotel echo juliet alpha alpha india hotel delta gamma';
$x .= 'beta beta gamma foxtrot india kilo alpha india gamma golf beta';
$x .= 'delta india lima echo juliet alpha lima hotel kilo foxtrot alpha';
$x .= 'echo alpha gamma gamma';
$x .= 'foxtrot juliet echo hotel gamma alpha';
$x .= 'india lima alpha juliet alpha gamma foxtrot golf gamma delta foxtrot india';
$x .= 'foxtrot lima hotel';
$x .= 'juliet foxtrot hotel delta delta beta lima foxtrot';
$x .= 'beta kilo delta foxtrot india hotel delta india alpha';
$x .= 'alpha lima beta kilo lima beta';
$x .= 'juliet delta echo';
$x .= 'lima alpha alpha delta hotel hotel alpha juliet delta beta golf gamma';
$x .= 'alpha kilo lima';
$x .= 'delta india hotel india beta kilo hotel lima';
$x .= 'kilo lima hotel echo echo beta gamma kilo hotel';
echo strlen($x);
