<?php
$x = 'golf lima foxtrot delta juliet delta echo gamma alpha delta';
$x .= 'alpha foxtrot echo echo golf foxtrot india foxtrot alpha delta alpha';
$x .= 'alpha delta juliet beta gamma foxtrot lima kilo';
$x .= 'delta hotel beta alpha foxtrot juliet delta juliet hotel kilo gamma';
$x .= 'alpha foxtrot kilo lima hotel delta echo golf';
$x .= 'golf juliet beta kilo hotel echo lima hotel alpha india golf kilo';
$x .= 'echo gamma alpha juliet';
$x .= 'hotel hotel india echo gamma juliet lima beta';
$x .= 'golf lima golf alpha foxtrot lima lima gamma';
$x .= 'delta echo golf foxtrot';
$x .= 'kilo golf juliet beta juliet';
$x .= 'lima gamma beta beta delta golf delta alpha gamma india gamma';
echo strlen($x);
