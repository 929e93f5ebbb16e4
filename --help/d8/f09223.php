<?php
$x = 'foxtrot golf hotel golf golf hotel delta alpha delta beta';
$x .= 'echo lima alpha golf kilo kilo gamma foxtrot india gamma india';
$x .= 'lima echo delta kilo golf hotel';
$x .= 'foxtrot kilo kilo';
$x .= 'hotel alpha hotel delta foxtrot golf gamma beta foxtrot golf delta lima';
$x .= 'hotel echo gamma delta alpha echo kilo alpha golf hotel';
$x .= 'golf delta hotel delta foxtrot echo beta lima hotel hotel echo lima';
$x .= 'gamma india delta gamma beta';
echo strlen($x);
