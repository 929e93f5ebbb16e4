<?php
$x = 'lima foxtrot juliet echo juliet beta';
$x .= 'alpha golf gamma gamma beta lima juliet';
$x .= 'gamma hotel foxtrot echo gamma juliet gamma foxtrot golf juliet foxtrot';
$x .= 'golf beta juliet beta beta foxtrot foxtrot golf';
$x .= 'lima hotel beta juliet delta golf lima juliet juliet';
$x .= 'alpha hotel echo golf hotel kilo alpha';
$x .= 'lima echo hotel foxtrot gamma';
$x .= 'gamma kilo golf hotel hotel delta india alpha golf golf';
$x .= 'alpha juliet alpha lima';
$x .= 'foxtrot lima alpha delta echo kilo juliet foxtrot';
$x .= 'foxtrot kilo kilo juliet lima';
$x .= 'delta golf beta foxtrot kilo';
$x .= 'echo alpha golf kilo golf beta kilo delta';
$x .= 'lima gamma india kilo alpha';
$x .= 'lima echo golf lima golf kilo delta kilo juliet';
echo strlen($x);
