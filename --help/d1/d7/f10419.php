<?php
$x = 'india hotel juliet golf';
$x .= 'lima gamma kilo alpha hotel lima lima hotel delta golf india';
$x .= 'golf alpha gamma foxtrot delta gamma hotel lima';
$x .= 'juliet lima alpha alpha golf foxtrot beta lima india golf foxtrot kilo';
$x .= 'juliet echo beta kilo alpha';
$x .= 'foxtrot hotel beta hotel alpha hotel juliet beta';
$x .= 'echo beta foxtrot alpha delta delta kilo kilo foxtrot india';
$x .= 'alpha lima delta golf foxtrot kilo';
echo strlen($x);
