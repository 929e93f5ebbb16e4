<?php
$x = 'lima foxtrot gamma alpha alpha juliet foxtrot kilo kilo';
$x .= 'india india kilo';
$x .= 'gamma echo golf beta beta kilo kilo alpha delta echo foxtrot';
$x .= 'lima lima golf golf kilo kilo';
$x .= 'golf foxtrot hotel lima';
$x .= 'echo beta hotel delta echo lima gamma foxtrot';
$x .= 'alpha alpha alpha golf kilo hotel delta delta';
$x .= 'delta alpha lima india juliet kilo beta india lima delta hotel';
$x .= 'echo delta echo golf india juliet alpha gamma gamma kilo lima';
$x .= 'kilo gamma gamma hotel gamma beta alpha kilo';
$x .= 'foxtrot foxtrot juliet golf alpha echo delta';
$x .= 'golf hotel india echo golf echo';
$x .= 'juliet echo echo india foxtrot alpha lima foxtrot foxtrot beta kilo';
$x .= 'alpha lima beta hotel gamma';
echo strlen($x);
