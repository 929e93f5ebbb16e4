<?php
$x = 'golf juliet lima';
$x .= 'golf hotel beta gamma india kilo alpha foxtrot golf';
$x .= 'india kilo delta alpha';
$x .= 'alpha alpha gamma hotel india juliet';
$x .= 'echo alpha gamma juliet kilo kilo beta gamma hotel';
$x .= 'echo foxtrot echo hotel gamma hotel lima gamma';
$x .= 'india juliet lima golf india kilo delta juliet hotel delta hotel';
$x .= 'beta delta gamma';
$x .= 'foxtrot gamma hotel kilo lima india golf';
$x .= 'juliet hotel gamma gamma juliet hotel';
$x .= 'delta delta lima kilo lima gamma alpha echo alpha foxtrot kilo juliet';
$x .= 'kilo beta india';
echo strlen($x);
