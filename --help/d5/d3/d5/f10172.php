<?php
$x = 'gamma foxtrot foxtrot alpha foxtrot foxtrot hotel kilo alpha';
$x .= 'echo hotel echo alpha india lima lima gamma beta';
$x .= 'echo juliet lima gamma hotel golf echo alpha echo';
$x .= 'india delta golf hotel alpha';
$x .= 'india gamma hotel foxtrot golf juliet kilo';
$x .= 'india alpha kilo delta india delta gamma golf gamma foxtrot golf gamma';
$x .= 'alpha delta juliet lima hotel hotel delta delta juliet juliet foxtrot golf';
$x .= 'echo kilo delta lima foxtrot beta lima delta';
$x .= 'lima juliet echo';
$x .= 'delta echo juliet alpha gamma juliet alpha foxtrot';
$x .= 'kilo delta alpha delta india echo delta golf gamma foxtrot alpha';
$x .= 'foxtrot foxtrot delta echo alpha india kilo';
echo strlen($x);
