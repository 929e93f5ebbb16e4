<?php
$x = 'lima india foxtrot golf juliet hotel kilo foxtrot hotel beta alpha alpha';
$x .= 'kilo golf gamma';
$x .= 'hotel kilo juliet gamma golf hotel echo golf beta echo echo';
$x .= 'golf echo echo foxtrot delta gamma foxtrot hotel';
$x .= 'golf lima gamma alpha echo lima';
$x .= 'hotel foxtrot hotel delta hotel lima lima';
$x .= 'delta india delta foxtrot alpha hotel echo kilo gamma foxtrot';
$x .= 'echo alpha foxtrot kilo juliet gamma beta gamma';
$x .= 'hotel golf beta alpha juliet beta juliet';
$x .= 'kilo echo kilo kilo india juliet india golf kilo delta alpha india';
$x .= 'foxtrot foxtrot hotel hotel juliet beta';
echo strlen($x);
