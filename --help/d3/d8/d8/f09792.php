<?php
$x = 'hotel beta lima india gamma delta';
$x .= 'alpha kilo juliet lima foxtrot delta golf echo india alpha echo';
$x .= 'hotel lima beta kilo echo golf';
$x .= 'hotel hotel foxtrot echo beta juliet lima echo juliet golf';
$x .= 'lima gamma beta echo beta beta kilo delta beta gamma hotel gamma';
$x .= 'golf lima hotel beta india golf foxtrot';
$x .= 'hotel delta india gamma';
$x .= 'juliet india kilo foxtrot beta foxtrot delta';
echo strlen($x);
