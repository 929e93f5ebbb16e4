<?php
$x = 'gamma juliet juliet kilo echo delta kilo beta';
$x .= 'golf golf juliet';
$x .= 'hotel kilo kilo kilo lima';
$x .= 'echo india echo';
$x .= 'hotel alpha golf kilo juliet delta golf india golf juliet beta';
$x .= 'lima echo juliet beta delta gamma juliet beta kilo beta gamma lima';
$x .= 'echo kilo juliet beta beta hotel india lima hotel beta';
$x .= 'beta delta echo gamma lima';
$x .= 'alpha gamma golf foxtrot kilo gamma lima beta lima beta beta lima';
$x .= 'echo golf golf gamma alpha kilo';
$x .= 'kilo kilo delta echo kilo india foxtrot beta hotel alpha india delta';
$x .= 'foxtrot delta foxtrot beta india kilo gamma golf hotel beta';
$x .= 'india foxtrot hotel beta lima gamma hotel';
$x .= 'kilo gamma juliet';
$x .= 'kilo delta delta';
$x .= 'juliet hotel delta india lima alpha india hotel delta echo';
echo strlen($x);
