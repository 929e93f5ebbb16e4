<?php
$x = 'india hotel golf';
$x .= 'india lima kilo delta beta lima alpha echo';
$x .= 'india golf golf gamma juliet lima india kilo';
$x .= 'beta gamma hotel delta echo lima';
$x .= 'kilo golf juliet india india';
echo strlen($x);
