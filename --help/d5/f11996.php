<?php
$x = 'juliet hotel juliet india echo alpha';
$x .= 'golf india foxtrot india';
$x .= 'juliet alpha hotel';
$x .= 'lima gamma alpha gamma';
$x .= 'hotel kilo delta india echo';
$x .= 'echo beta echo kilo india';
$x .= 'foxtrot gamma gamma india foxtrot lima india echo kilo gamma hotel juliet';
$x .= 'hotel delta foxtrot golf beta alpha alpha gamma hotel lima';
$x .= 'foxtrot foxtrot juliet';
$x .= 'gamma golf foxtrot';
$x .= 'alpha foxtrot gamma gamma delta';
$x .= 'india beta juliet delta kilo golf india delta india beta';
$x .= 'delta alpha echo';
echo strlen($x);
