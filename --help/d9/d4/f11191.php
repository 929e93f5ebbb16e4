<?php
$x = 'beta golf juliet india beta gamma';
$x .= 'juliet hotel lima gamma hotel lima foxtrot alpha beta gamma india beta';
$x .= 'echo beta delta gamma beta juliet echo';
$x .= 'hotel lima echo juliet delta beta lima foxtrot echo juliet golf foxtrot';
$x .= 'golf juliet foxtrot lima lima golf hotel delta gamma golf lima echo';
$x .= 'golf echo delta juliet golf hotel lima alpha juliet';
$x .= 'alpha foxtrot foxtrot';
$x .= 'beta golf echo delta lima lima gamma juliet alpha';
$x .= 'alpha kilo kilo hotel';
$x .= 'alpha foxtrot hotel gamma golf gamma juliet lima';
$x .= 'echo gamma alpha india hotel juliet india';
$x .= 'gamma echo gamma india kilo echo hotel golf beta hotel';
$x .= 'golf hotel alpha kilo hotel';
echo strlen($x);
