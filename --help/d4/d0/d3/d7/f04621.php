<?php
$x = 'lima kilo gamma delta lima echo golf foxtrot juliet beta delta';
$x .= 'beta foxtrot alpha';
$x .= 'lima foxtrot alpha hotel golf beta golf juliet alpha';
$x .= 'india golf lima kilo lima hotel alpha';
$x .= 'echo golf beta india delta echo beta gamma gamma';
$x .= 'foxtrot alpha foxtrot hotel hotel alpha alpha hotel beta india beta kilo';
$x .= 'foxtrot hotel beta echo india foxtrot hotel beta beta india golf alpha';
echo strlen($x);
