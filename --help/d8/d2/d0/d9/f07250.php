<?php
$x = 'golf lima kilo foxtrot beta golf beta kilo delta juliet';
$x .= 'juliet hotel golf echo beta lima';
$x .= 'gamma lima hotel delta kilo hotel hotel delta hotel echo';
$x .= 'golf beta gamma india echo kilo juliet beta juliet india kilo alpha';
echo strlen($x);
