<?php
$x = 'echo golf golf kilo foxtrot juliet golf hotel hotel echo kilo golf';
$x .= 'hotel lima golf echo';
$x .= 'echo juliet foxtrot india kilo kilo alpha lima';
$x .= 'alpha beta hotel delta echo foxtrot lima alpha delta lima';
$x .= 'kilo lima foxtrot beta golf beta alpha gamma juliet delta hotel lima';
$x .= 'kilo alpha hotel kilo';
$x .= 'gamma alpha echo foxtrot hotel india beta foxtrot alpha juliet foxtrot';
$x .= 'kilo juliet lima';
$x .= 'juliet kilo gamma delta echo alpha hotel juliet beta';
echo strlen($x);
