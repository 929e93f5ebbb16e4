<?php
$x = 'lima juliet juliet beta lima delta juliet hotel hotel';
$x .= 'delta lima beta alpha foxtrot juliet foxtrot hotel golf';
$x .= 'delta juliet echo echo delta india';
$x .= 'lima gamma kilo golf gamma delta echo';
$x .= 'india juliet kilo juliet lima hotel';
$x .= 'echo echo golf golf hotel foxtrot';
$x .= 'echo kilo delta kilo hotel kilo foxtrot lima';
$x .= 'juliet gamma lima';
$x .= 'echo hotel delta kilo alpha juliet echo';
$x .= 'lima juliet echo juliet echo juliet juliet kilo india hotel alpha';
echo strlen($x);
