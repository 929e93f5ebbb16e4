<?php
$x = 'beta juliet kilo kilo gamma hotel';
$x .= 'beta juliet hotel beta foxtrot beta gamma golf gamma alpha lima';
$x .= 'delta juliet juliet beta beta gamma';
$x .= 'alpha alpha foxtrot';
$x .= 'delta echo delta echo';
$x .= 'juliet hotel beta gamma kilo india golf delta golf kilo india';
$x .= 'echo hotel foxtrot india delta foxtrot juliet golf gamma';
$x .= 'beta alpha juliet lima alpha foxtrot';
$x .= 'lima kilo hotel foxtrot kilo kilo echo';
$x .= 'beta kilo gamma beta echo juliet';
$x .= 'golf gamma delta juliet lima lima india beta foxtrot';
$x .= 'hotel delta delta kilo golf beta lima';
$x .= 'beta india alpha delta golf golf';
$x .= 'golf alpha gamma juliet lima delta lima lima';
$x .= 'foxtrot lima lima juliet juliet india beta lima hotel lima lima lima';
$x .= 'hotel alpha golf golf hotel echo';
$x .= 'echo india hotel kilo lima';
echo strlen($x);
