<?php
$x = 'golf golf juliet golf india echo hotel india alpha echo';
$x .= 'alpha alpha lima lima india beta delta echo';
$x .= 'golf india gamma hotel foxtrot alpha lima juliet gamma golf echo beta';
$x .= 'lima gamma kilo lima beta';
$x .= 'alpha golf india india lima alpha beta';
$x .= 'beta kilo delta hotel india alpha golf';
$x .= 'echo kilo india beta alpha gamma alpha hotel lima';
$x .= 'beta alpha hotel';
$x .= 'juliet hotel alpha';
$x .= 'juliet echo foxtrot echo';
$x .= 'kilo echo india foxtrot';
$x .= 'juliet delta foxtrot hotel golf hotel delta kilo echo golf';
$x .= 'golf juliet golf hotel foxtrot';
$x .= 'foxtrot hotel alpha delta golf golf juliet';
$x .= 'india echo lima alpha alpha golf';
$x .= 'kilo delta gamma hotel juliet lima echo hotel';
$x .= 'foxtrot echo lima delta juliet beta';
echo strlen($x);
