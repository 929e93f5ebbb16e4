<?php
$x = 'india hotel delta foxtrot alpha beta hotel foxtrot';
$x .= 'juliet golf kilo juliet hotel delta alpha delta kilo gamma foxtrot';
$x .= 'hotel kilo kilo india delta';
$x .= 'juliet kilo hotel juliet hotel delta alpha hotel lima';
$x .= 'india lima juliet echo delta foxtrot echo';
$x .= 'india delta lima india foxtrot india beta lima beta';
$x .= 'hotel india kilo';
echo strlen($x);
