<?php
$x = 'echo foxtrot india delta alpha gamma alpha echo hotel echo hotel';
$x .= 'lima hotel alpha gamma alpha gamma lima foxtrot beta echo';
$x .= 'gamma hotel echo juliet gamma delta beta golf gamma juliet';
$x .= 'echo golf echo gamma kilo gamma beta juliet golf kilo';
$x .= 'juliet echo juliet beta india juliet kilo beta lima alpha alpha';
$x .= 'golf hotel gamma beta juliet juliet echo juliet';
$x .= 'golf delta kilo golf juliet foxtrot alpha beta kilo india hotel';
$x .= 'kilo golf india hotel lima alpha golf kilo alpha';
echo strlen($x);
