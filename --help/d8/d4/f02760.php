<?php
$x = 'hotel kilo kilo';
$x .= 'india alpha echo lima';
$x .= 'juliet golf gamma juliet kilo alpha juliet echo golf golf';
$x .= 'golf beta lima hotel lima beta hotel delta juliet hotel india lima';
echo strlen($x);
