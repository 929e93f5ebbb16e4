<?php
$x = 'kilo hotel echo lima lima india beta hotel golf golf alpha beta';
$x .= 'india foxtrot beta alpha echo kilo alpha foxtrot echo india';
$x .= 'lima foxtrot delta alpha';
$x .= 'hotel alpha alpha juliet';
$x .= 'alpha hotel foxtrot kilo golf beta hotel lima hotel delta';
$x .= 'golf delta lima hotel lima hotel echo hotel kilo delta';
echo strlen($x);
