<?php
$x = 'alpha foxtrot delta echo lima foxtrot alpha juliet lima alpha foxtrot';
$x .= 'beta delta alpha india beta india alpha';
$x .= 'kilo kilo foxtrot delta foxtrot hotel echo';
$x .= 'delta hotel delta hotel lima';
$x .= 'lima golf juliet lima kilo';
$x .= 'juliet lima lima echo echo';
$x .= 'alpha india lima juliet gamma juliet hotel alpha juliet juliet';
$x .= 'foxtrot kilo golf';
$x .= 'hotel hotel hotel hotel kilo beta juliet beta hotel hotel';
$x .= 'echo gamma lima beta echo juliet echo delta';
echo strlen($x);
