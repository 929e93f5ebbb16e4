<?php
$x = 'gamma lima gamma hotel foxtrot beta alpha alpha beta hotel';
$x .= 'alpha hotel delta foxtrot gamma alpha hotel beta india lima';
$x .= 'golf beta gamma hotel kilo hotel lima';
$x .= 'juliet echo alpha golf delta foxtrot india echo alpha echo delta delta';
$x .= 'india india beta';
$x .= 'foxtrot india hotel beta';
$x .= 'gamma gamma foxtrot lima juliet juliet india delta india';
$x .= 'beta delta juliet alpha alpha';
$x .= 'lima alpha gamma hotel hotel foxtrot';
$x .= 'delta golf gamma juliet';
$x .= 'india foxtrot hotel beta';
$x .= 'india golf beta gamma hotel delta foxtrot hotel beta golf delta';
$x .= 'foxtrot india echo hotel golf beta alpha india alpha beta hotel';
$x .= 'alpha alpha kilo india';
$x .= 'echo india hotel golf kilo foxtrot hotel juliet beta beta beta';
$x .= 'lima hotel alpha india echo beta india';
echo strlen($x);
