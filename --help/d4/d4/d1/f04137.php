<?php
$x = 'golf gamma delta';
$x .= 'juliet foxtrot echo gamma india alpha';
$x .= 'golf delta hotel lima india';
$x .= 'gamma juliet juliet';
$x .= 'lima delta juliet hotel beta echo echo alpha delta india';
$x .= 'juliet hotel delta';
$x .= 'kilo hotel gamma echo echo kilo india golf kilo';
$x .= 'alpha foxtrot gamma hotel foxtrot golf lima juliet';
$x .= 'gamma juliet foxtrot juliet lima echo india foxtrot golf';
$x .= 'golf hotel beta beta beta alpha echo hotel kilo';
$x .= 'beta juliet hotel beta echo alpha alpha delta';
$x .= 'kilo hotel gamma echo alpha foxtrot delta hotel';
echo strlen($x);
