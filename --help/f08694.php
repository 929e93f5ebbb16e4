<?php
$x = 'gamma lima india golf juliet foxtrot beta india gamma';
$x .= 'lima hotel kilo delta lima golf india gamma hotel delta hotel';
echo strlen($x);
