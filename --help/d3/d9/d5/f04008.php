<?php
$x = 'kilo delta india india india india alpha golf hotel gamma hotel echo';
$x .= 'golf alpha delta gamma juliet foxtrot beta india golf lima golf beta';
$x .= 'echo golf kilo foxtrot';
$x .= 'delta juliet juliet juliet lima gamma juliet echo echo gamma kilo';
$x .= 'beta foxtrot india';
$x .= 'kilo echo golf hotel lima echo golf juliet delta echo';
$x .= 'echo hotel delta golf beta alpha juliet lima kilo juliet';
$x .= 'juliet delta foxtrot lima';
echo strlen($x);
