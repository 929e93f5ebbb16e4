<?php
$x = 'foxtrot juliet gamma juliet lima foxtrot hotel foxtrot lima echo gamma kilo';
$x .= 'delta hotel hotel gamma beta kilo beta hotel delta india hotel beta';
$x .= 'juliet golf alpha echo';
$x .= 'india alpha india juliet echo lima gamma';
$x .= 'kilo delta golf delta delta hotel';
echo strlen($x);
