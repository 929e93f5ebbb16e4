<?php
$x = 'alpha delta golf delta';
$x .= 'hotel delta golf hotel india lima delta';
$x .= 'foxtrot india golf gamma juliet alpha alpha gamma beta india';
$x .= 'lima foxtrot kilo juliet india juliet kilo hotel hotel india hotel';
$x .= 'foxtrot echo juliet kilo foxtrot lima golf delta lima gamma alpha';
$x .= 'hotel hotel gamma gamma alpha india hotel lima golf echo lima';
echo strlen($x);
