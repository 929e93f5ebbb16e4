<?php
$x = 'india india delta hotel juliet';
$x .= 'juliet delta juliet';
$x .= 'kilo echo lima foxtrot juliet';
$x .= 'foxtrot alpha hotel delta hotel alpha kilo hotel alpha beta golf';
$x .= 'delta hotel kilo lima gamma golf lima delta foxtrot golf foxtrot';
$x .= 'india juliet beta gamma beta gamma juliet alpha alpha hotel';
$x .= 'golf foxtrot alpha golf kilo hotel golf hotel golf golf golf foxtrot';
$x .= 'beta beta hotel gamma beta';
$x .= 'lima golf beta';
echo strlen($x);
