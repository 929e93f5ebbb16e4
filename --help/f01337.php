<?php
$x = 'beta gamma juliet hotel gamma juliet lima hotel india foxtrot';
$x .= 'alpha hotel beta lima kilo golf';
$x .= 'hotel delta lima juliet juliet alpha delta india alpha lima hotel delta';
$x .= 'golf golf beta';
$x .= 'india beta hotel delta foxtrot golf delta juliet';
$x .= 'beta kilo india lima foxtrot juliet golf hotel lima juliet india hotel';
$x .= 'kilo delta hotel foxtrot echo juliet gamma echo golf echo';
$x .= 'juliet lima india india beta golf gamma beta';
$x .= 'golf lima lima foxtrot foxtrot alpha alpha delta beta alpha hotel';
$x .= 'juliet delta lima gamma echo gamma echo';
$x .= 'alpha golf india golf beta delta delta beta kilo delta india';
$x .= 'juliet gamma echo';
$x .= 'foxtrot delta juliet delta';
$x .= 'kilo juliet gamma hotel juliet';
echo strlen($x);
