<?php
$x = 'alpha beta kilo alpha lima india juliet golf delta';
$x .= 'delta beta beta foxtrot lima gamma hotel delta gamma kilo';
$x .= 'delta india delta kilo lima delta lima juliet beta hotel';
$x .= 'hotel beta lima kilo golf golf gamma kilo india golf golf';
$x .= 'juliet lima beta delta hotel alpha lima juliet echo lima lima hotel';
$x .= 'india alpha india lima foxtrot golf';
$x .= 'india delta beta delta hotel delta foxtrot hotel foxtrot echo';
echo strlen($x);
