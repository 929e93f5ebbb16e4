<?php
$x = 'alpha golf golf hotel foxtrot';
$x .= 'hotel alpha juliet juliet alpha juliet';
$x .= 'juliet foxtrot india lima echo';
$x .= 'gamma beta foxtrot kilo gamma alpha delta golf';
$x .= 'gamma beta golf golf echo hotel juliet juliet juliet alpha';
$x .= 'juliet echo golf beta kilo foxtrot kilo alpha gamma foxtrot foxtrot alpha';
$x .= 'beta echo beta kilo india golf golf kilo foxtrot beta';
$x .= 'juliet kilo beta foxtrot delta golf beta india lima gamma';
$x .= 'echo hotel delta delta golf juliet kilo';
$x .= 'foxtrot kilo echo kilo echo delta hotel lima gamma beta lima';
echo strlen($x);
