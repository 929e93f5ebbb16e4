<?php
$x = 'hotel lima lima gamma';
$x .= 'india echo gamma india lima juliet gamma';
$x .= 'india alpha delta beta juliet echo echo delta golf hotel';
$x .= 'india hotel beta golf india gamma echo india echo echo';
$x .= 'india gamma gamma beta gamma india beta beta kilo india alpha gamma';
$x .= 'hotel juliet alpha india juliet golf lima india';
$x .= 'golf gamma kilo kilo kilo juliet foxtrot';
$x .= 'india hotel foxtrot';
$x .= 'hotel juliet lima juliet juliet delta gamma india beta lima golf kilo';
$x .= 'hotel hotel delta golf hotel golf kilo juliet foxtrot';
$x .= 'hotel golf hotel india alpha juliet hotel india echo alpha';
$x .= 'hotel alpha foxtrot';
$x .= 'hotel foxtrot lima';
$x .= 'kilo gamma india lima lima foxtrot echo';
$x .= 'golf delta lima lima delta alpha hotel lima';
echo strlen($x);
