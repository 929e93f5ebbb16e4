<?php
$x = 'echo foxtrot golf hotel delta foxtrot alpha echo india gamma foxtrot';
$x .= 'echo alpha lima delta';
$x .= 'foxtrot beta beta hotel golf india echo echo echo golf echo gamma';
$x .= 'hotel alpha beta echo india hotel hotel lima lima india';
$x .= 'golf kilo beta echo delta';
$x .= 'lima gamma lima kilo';
$x .= 'hotel india lima kilo gamma echo india alpha hotel delta kilo';
$x .= 'echo india lima foxtrot juliet';
$x .= 'golf hotel beta lima';
$x .= 'gamma golf echo alpha alpha delta juliet india kilo kilo india juliet';
$x .= 'kilo gamma kilo india';
$x .= 'alpha lima gamma india hotel beta delta delta hotel lima echo';
$x .= 'echo alpha lima';
$x .= 'foxtrot foxtrot kilo';
echo strlen($x);
