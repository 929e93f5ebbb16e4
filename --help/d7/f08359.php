<?php
$x = 'juliet kilo golf alpha delta alpha';
$x .= 'india gamma foxtrot';
$x .= 'alpha delta lima india beta lima lima gamma lima';
$x .= 'foxtrot beta juliet alpha foxtrot alpha golf echo juliet';
$x .= 'kilo gamma juliet foxtrot gamma kilo lima';
$x .= 'golf lima lima kilo india alpha india delta hotel foxtrot kilo';
$x .= 'golf echo hotel delta beta juliet india echo';
echo strlen($x);
