<?php
$x = 'delta foxtrot hotel beta';
$x .= 'echo echo juliet juliet golf india juliet kilo hotel gamma';
$x .= 'golf lima hotel echo gamma juliet gamma lima echo echo golf';
$x .= 'golf delta echo echo alpha echo foxtrot';
$x .= 'foxtrot alpha echo juliet juliet india kilo lima beta beta foxtrot';
$x .= 'juliet lima foxtrot india';
$x .= 'delta delta lima golf beta';
$x .= 'juliet golf golf beta delta hotel hotel';
$x .= 'foxtrot gamma kilo';
$x .= 'gamma alpha beta golf echo gamma kilo delta beta lima';
$x .= 'gamma hotel echo echo alpha echo';
$x .= 'golf foxtrot juliet alpha india';
$x .= 'juliet gamma lima lima echo hotel foxtrot delta hotel india juliet';
$x .= 'beta alpha hotel beta lima kilo delta foxtrot';
$x .= 'juliet beta gamma golf juliet golf kilo';
echo strlen($x);
