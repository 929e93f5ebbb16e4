<?php
$x = 'kilo golf lima gamma foxtrot echo golf gamma hotel delta golf';
$x .= 'beta alpha alpha lima alpha kilo alpha lima lima golf hotel hotel';
$x .= 'golf delta beta juliet juliet kilo gamma hotel lima alpha';
$x .= 'alpha gamma alpha foxtrot alpha delta';
$x .= 'echo hotel alpha beta beta golf gamma golf';
$x .= 'juliet india gamma gamma india kilo kilo';
$x .= 'juliet beta lima golf delta beta kilo gamma';
$x .= 'gamma hotel delta beta beta foxtrot india';
$x .= 'india juliet hotel alpha lima';
$x .= 'gamma hotel golf golf juliet echo';
$x .= 'hotel echo juliet lima beta gamma';
$x .= 'india kilo hotel echo';
echo strlen($x);
