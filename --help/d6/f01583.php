<?php
$x = 'delta india lima foxtrot alpha golf';
$x .= 'lima juliet hotel echo beta';
$x .= 'echo delta hotel echo india gamma';
$x .= 'golf kilo delta india';
$x .= 'alpha foxtrot india gamma echo hotel echo gamma gamma echo';
$x .= 'juliet india hotel lima beta';
$x .= 'delta golf alpha lima foxtrot foxtrot alpha hotel beta hotel beta';
$x .= 'gamma golf alpha delta echo echo alpha';
$x .= 'alpha echo beta gamma delta delta hotel kilo delta juliet';
$x .= 'lima golf beta gamma';
$x .= 'alpha beta gamma echo india hotel hotel juliet';
$x .= 'alpha gamma gamma foxtrot golf delta lima alpha kilo kilo gamma';
$x .= 'hotel delta delta gamma kilo echo beta lima delta hotel beta';
$x .= 'kilo delta delta hotel india lima golf foxtrot beta beta hotel';
echo strlen($x);
