<?php
$x = 'beta india golf alpha';
$x .= 'hotel hotel india foxtrot';
$x .= 'india alpha echo kilo juliet';
$x .= 'echo gamma foxtrot';
$x .= 'golf gamma juliet beta india foxtrot';
$x .= 'delta golf hotel beta alpha hotel hotel hotel juliet golf alpha';
$x .= 'foxtrot hotel beta kilo india alpha india kilo kilo juliet';
$x .= 'gamma beta hotel echo lima echo juliet golf golf hotel delta kilo';
$x .= 'foxtrot echo delta foxtrot india india';
$x .= 'alpha alpha beta';
$x .= 'hotel hotel golf kilo india echo echo kilo';
echo strlen($x);
