<?php
$x = 'beta kilo india foxtrot';
$x .= 'gamma india echo delta alpha hotel delta delta alpha alpha';
$x .= 'golf lima alpha foxtrot kilo hotel';
$x .= 'golf india kilo delta delta hotel beta juliet golf';
$x .= 'gamma golf juliet beta gamma alpha';
$x .= 'gamma beta beta foxtrot beta juliet juliet delta lima alpha echo hotel';
$x .= 'gamma golf india lima kilo india golf delta beta india juliet gamma';
$x .= 'hotel foxtrot kilo india echo lima beta beta echo kilo delta';
echo strlen($x);
