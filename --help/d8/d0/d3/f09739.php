<?php
$x = 'hotel echo delta hotel foxtrot echo india hotel alpha india';
$x .= 'alpha hotel beta foxtrot';
$x .= 'lima echo gamma india lima';
$x .= 'delta golf beta juliet juliet';
$x .= 'beta india foxtrot golf beta lima foxtrot juliet kilo delta beta echo';
$x .= 'hotel golf golf hotel hotel delta echo kilo foxtrot echo india kilo';
$x .= 'foxtrot beta hotel golf beta alpha';
$x .= 'echo india golf';
$x .= 'alpha golf delta gamma alpha lima delta hotel juliet kilo';
echo strlen($x);
