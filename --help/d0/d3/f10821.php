<?php
$x = 'hotel hotel alpha kilo golf delta kilo';
$x .= 'kilo hotel juliet golf lima lima beta';
$x .= 'delta juliet echo alpha gamma lima echo lima golf delta kilo';
$x .= 'kilo delta echo delta lima beta foxtrot lima';
$x .= 'gamma foxtrot foxtrot';
$x .= 'juliet kilo lima lima juliet hotel delta golf juliet golf kilo';
$x .= 'gamma lima india gamma delta lima echo kilo';
$x .= 'alpha india gamma beta foxtrot foxtrot echo beta golf echo gamma';
$x .= 'golf golf lima alpha echo alpha golf lima';
$x .= 'hotel echo golf kilo lima echo';
$x .= 'alpha lima golf beta beta beta kilo india echo alpha lima';
$x .= 'kilo gamma echo echo echo hotel';
$x .= 'golf echo india beta';
$x .= 'beta gamma gamma lima delta lima';
$x .= 'gamma foxtrot foxtrot beta';
$x .= 'kilo gamma lima beta alpha india beta hotel juliet hotel';
echo strlen($x);
