<?php
$x = 'delta india foxtrot delta beta golf lima gamma juliet';
$x .= 'india juliet beta kilo juliet delta';
$x .= 'india india lima golf alpha hotel delta beta golf';
$x .= 'echo golf golf foxtrot delta hotel alpha gamma juliet';
$x .= 'delta gamma echo golf hotel beta india beta';
$x .= 'lima beta gamma lima hotel gamma echo delta';
$x .= 'hotel hotel gamma foxtrot alpha foxtrot alpha alpha alpha lima';
echo strlen($x);
