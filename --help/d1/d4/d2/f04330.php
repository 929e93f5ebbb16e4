<?php
$x = 'echo lima beta beta kilo gamma kilo delta kilo';
$x .= 'india alpha gamma echo gamma beta foxtrot foxtrot alpha lima';
$x .= 'foxtrot hotel delta lima';
$x .= 'alpha india foxtrot foxtrot india';
$x .= 'alpha india beta';
$x .= 'gamma lima gamma juliet lima lima juliet india beta alpha';
$x .= 'golf india hotel echo';
$x .= 'delta foxtrot juliet delta lima india echo golf echo hotel kilo foxtrot';
$x .= 'beta hotel kilo gamma kilo echo alpha delta beta echo gamma gamma';
$x .= 'lima gamma foxtrot echo hotel';
$x .= 'juliet delta india alpha beta lima echo juliet alpha beta golf beta';
$x .= 'beta gamma beta echo gamma';
$x .= 'juliet golf foxtrot golf juliet';
$x .= 'lima beta lima beta gamma echo echo india echo';
$x .= 'juliet india golf kilo hotel beta echo';
$x .= 'beta echo echo gamma';
$x .= 'delta juliet echo gamma alpha golf gamma';
echo strlen($x);
