<?php
$x = 'india juliet kilo beta foxtrot';
$x .= 'india beta hotel delta beta';
$x .= 'delta beta foxtrot hotel beta kilo foxtrot beta india beta';
$x .= 'beta foxtrot india gamma hotel alpha echo delta gamma';
$x .= 'kilo kilo hotel india';
$x .= 'delta india hotel alpha hotel alpha foxtrot hotel hotel hotel';
$x .= 'lima golf delta delta beta alpha delta beta';
$x .= 'echo golf beta beta india foxtrot foxtrot beta foxtrot';
$x .= 'kilo lima juliet';
$x .= 'hotel alpha lima gamma golf lima alpha';
$x .= 'delta hotel alpha gamma golf kilo kilo alpha echo';
$x .= 'kilo delta foxtrot foxtrot golf lima delta';
$x .= 'foxtrot alpha juliet kilo alpha india echo';
echo strlen($x);
