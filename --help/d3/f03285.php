<?php
$x = 'foxtrot beta juliet india hotel lima foxtrot beta beta echo';
$x .= 'gamma echo kilo gamma lima gamma lima gamma';
$x .= 'delta juliet alpha golf foxtrot echo delta beta gamma golf juliet';
$x .= 'beta beta kilo delta echo';
$x .= 'foxtrot hotel delta kilo alpha';
$x .= 'echo gamma alpha golf beta juliet beta gamma kilo kilo hotel juliet';
$x .= 'foxtrot hotel hotel hotel echo alpha hotel beta india india beta';
$x .= 'hotel delta beta lima alpha gamma golf gamma beta juliet delta';
$x .= 'echo golf foxtrot gamma india hotel india';
$x .= 'gamma delta lima';
$x .= 'gamma golf india beta delta beta echo foxtrot alpha';
echo strlen($x);
