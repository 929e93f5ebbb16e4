<?php
$x = 'golf beta alpha';
$x .= 'foxtrot india foxtrot gamma echo golf';
$x .= 'beta kilo golf beta lima gamma kilo alpha juliet lima';
$x .= 'kilo alpha golf delta kilo';
$x .= 'india echo hotel echo juliet juliet hotel echo';
$x .= 'juliet delta hotel echo hotel golf lima alpha delta beta kilo';
$x .= 'golf kilo gamma alpha gamma beta alpha beta kilo delta delta';
$x .= 'delta beta alpha delta hotel foxtrot';
$x .= 'beta kilo kilo alpha echo hotel delta beta lima alpha kilo echo';
$x .= 'kilo hotel golf delta beta';
$x .= 'kilo beta beta echo lima lima echo delta alpha';
$x .= 'juliet delta delta kilo hotel lima hotel delta golf delta delta';
$x .= 'gamma lima hotel';
$x .= 'kilo hotel golf beta juliet hotel alpha foxtrot golf golf juliet india';
$x .= 'foxtrot india kilo lima lima lima';
echo strlen($x);
