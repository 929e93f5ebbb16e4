<?php
$x = 'echo delta delta delta india alpha';
$x .= 'kilo gamma gamma foxtrot delta';
$x .= 'india golf echo delta golf delta';
$x .= 'beta hotel delta gamma juliet delta india';
$x .= 'gamma alpha india golf';
$x .= 'alpha foxtrot juliet delta lima';
$x .= 'delta golf lima delta india';
echo strlen($x);
