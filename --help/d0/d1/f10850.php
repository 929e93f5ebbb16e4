<?php
$x = 'juliet golf juliet gamma kilo kilo beta lima echo hotel';
$x .= 'india delta india lima alpha hotel india hotel alpha echo';
$x .= 'echo kilo foxtrot india foxtrot delta india hotel kilo foxtrot kilo';
$x .= 'golf kilo echo alpha gamma';
$x .= 'juliet hotel kilo echo gamma hotel golf echo india lima kilo';
$x .= 'alpha delta alpha alpha foxtrot juliet juliet';
$x .= 'alpha india foxtrot alpha gamma foxtrot hotel delta juliet foxtrot delta';
$x .= 'golf gamma delta beta beta juliet juliet foxtrot echo golf';
$x .= 'alpha foxtrot golf juliet alpha beta golf kilo gamma';
$x .= 'beta beta india gamma india echo india hotel';
$x .= 'hotel foxtrot alpha golf echo delta alpha hotel beta gamma juliet';
$x .= 'lima beta delta beta foxtrot beta golf juliet';
$x .= 'alpha foxtrot beta golf kilo gamma kilo';
$x .= 'lima lima delta alpha foxtrot juliet hotel gamma lima alpha foxtrot india';
$x .= 'india hotel alpha delta';
$x .= 'delta alpha foxtrot foxtrot foxtrot';
echo strlen($x);
