<?php
$x = 'juliet echo kilo';
$x .= 'gamma gamma golf alpha delta golf hotel foxtrot golf hotel';
$x .= 'india foxtrot hotel delta alpha juliet foxtrot lima beta';
$x .= 'hotel india alpha hotel echo juliet kilo lima delta golf hotel juliet';
$x .= 'delta golf hotel kilo hotel gamma hotel delta kilo';
$x .= 'golf india lima lima echo';
$x .= 'delta india beta';
$x .= 'alpha india juliet juliet lima beta beta golf beta';
$x .= 'india juliet gamma kilo delta golf lima gamma kilo';
$x .= 'gamma lima foxtrot kilo lima';
echo strlen($x);
