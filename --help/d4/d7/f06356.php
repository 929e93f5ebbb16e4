<?php
$x = 'beta hotel kilo golf gamma alpha india delta beta delta juliet';
$x .= 'gamma alpha foxtrot india beta juliet delta hotel beta delta alpha';
$x .= 'kilo juliet foxtrot lima juliet echo hotel lima';
$x .= 'golf lima lima foxtrot beta hotel delta gamma';
$x .= 'lima lima delta juliet hotel gamma alpha foxtrot gamma gamma gamma';
$x .= 'beta alpha delta gamma juliet juliet hotel';
$x .= 'echo kilo juliet foxtrot hotel india lima juliet juliet alpha';
$x .= 'golf india echo beta india foxtrot foxtrot beta delta lima gamma lima';
$x .= 'lima echo echo golf juliet golf kilo hotel alpha foxtrot gamma gamma';
$x .= 'india india hotel lima lima beta alpha alpha hotel golf gamma';
$x .= 'golf india alpha juliet beta foxtrot india india';
echo strlen($x);
