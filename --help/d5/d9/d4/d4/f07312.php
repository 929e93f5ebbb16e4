<?php
$x = 'alpha foxtrot india golf';
$x .= 'foxtrot delta juliet india alpha';
$x .= 'delta golf gamma golf lima hotel kilo';
$x .= 'echo kilo india beta kilo juliet';
$x .= 'juliet hotel foxtrot foxtrot golf juliet hotel';
$x .= 'delta delta alpha beta delta beta beta gamma';
$x .= 'delta juliet lima lima juliet golf india india gamma juliet golf';
$x .= 'foxtrot foxtrot alpha hotel delta echo echo delta echo';
$x .= 'beta echo delta delta lima kilo';
$x .= 'india lima juliet kilo';
$x .= 'beta lima lima juliet alpha golf india';
echo strlen($x);
