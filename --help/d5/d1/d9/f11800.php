<?php
$x = 'alpha echo echo hotel golf kilo';
$x .= 'juliet alpha echo juliet juliet juliet';
$x .= 'delta juliet lima foxtrot lima golf beta echo echo lima';
$x .= 'gamma hotel golf india hotel delta india';
$x .= 'india gamma foxtrot beta gamma kilo delta gamma kilo';
echo strlen($x);
