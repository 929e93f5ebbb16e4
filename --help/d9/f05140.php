<?php
$x = 'delta delta lima foxtrot foxtrot beta alpha';
$x .= 'india lima beta echo hotel delta lima hotel delta delta';
$x .= 'beta delta kilo hotel hotel echo hotel lima alpha lima';
$x .= 'hotel golf hotel india';
$x .= 'delta kilo delta foxtrot hotel alpha gamma beta golf gamma';
$x .= 'echo foxtrot golf delta golf golf echo foxtrot alpha juliet foxtrot';
$x .= 'foxtrot beta golf foxtrot delta';
$x .= 'golf golf kilo gamma lima gamma beta';
$x .= 'juliet lima lima kilo kilo foxtrot hotel';
$x .= 'golf hotel alpha foxtrot india golf foxtrot alpha lima india';
$x .= 'hotel echo hotel alpha alpha delta india delta kilo gamma echo';
$x .= 'kilo kilo kilo golf delta lima';
$x .= 'beta lima beta juliet foxtrot';
$x .= 'gamma india juliet gamma lima beta echo echo';
$x .= 'delta delta juliet juliet foxtrot golf alpha alpha gamma foxtrot';
$x .= 'alpha beta hotel gamma echo juliet beta india india';
$x .= 'echo gamma india india juliet delta echo foxtrot';
echo strlen($x);
