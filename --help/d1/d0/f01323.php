<?php
$x = 'hotel delta kilo foxtrot juliet foxtrot gamma';
$x .= 'juliet alpha foxtrot india';
$x .= 'delta delta hotel beta golf alpha foxtrot beta india beta gamma delta';
echo strlen($x);
