<?php
$x = 'golf gamma delta hotel india golf echo golf alpha lima golf india';
$x .= 'foxtrot hotel gamma juliet delta echo juliet';
$x .= 'echo foxtrot india echo lima kilo echo alpha golf kilo alpha echo';
$x .= 'gamma foxtrot beta gamma india golf lima juliet delta';
$x .= 'alpha beta lima echo gamma alpha golf juliet delta';
$x .= 'lima beta echo foxtrot foxtrot';
$x .= 'delta hotel india alpha foxtrot';
$x .= 'kilo beta golf hotel';
$x .= 'lima lima foxtrot golf juliet foxtrot golf lima echo juliet juliet juliet';
$x .= 'hotel lima lima';
$x .= 'alpha echo delta foxtrot foxtrot beta echo hotel golf echo hotel foxtrot';
$x .= 'india hotel gamma kilo kilo';
$x .= 'golf delta india hotel alpha india alpha';
$x .= 'lima golf foxtrot hotel delta echo kilo echo foxtrot';
$x .= 'gamma foxtrot juliet kilo delta lima gamma';
$x .= 'beta echo india lima juliet beta juliet juliet alpha foxtrot golf lima';
$x .= 'gamma golf foxtrot foxtrot gamma echo lima juliet kilo lima beta foxtrot';
echo strlen($x);
