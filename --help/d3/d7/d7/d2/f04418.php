<?php
$x = 'india delta lima alpha lima gamma foxtrot golf';
$x .= 'delta gamma juliet hotel delta kilo golf lima';
$x .= 'gamma golf india golf hotel';
$x .= 'echo hotel delta alpha golf foxtrot lima hotel beta';
$x .= 'foxtrot kilo gamma kilo foxtrot beta';
$x .= 'delta gamma gamma';
$x .= 'gamma juliet kilo echo beta lima foxtrot';
echo strlen($x);
