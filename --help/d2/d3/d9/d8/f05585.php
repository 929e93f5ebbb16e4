<?php
$x = 'india echo lima gamma gamma foxtrot lima kilo alpha juliet';
$x .= 'india hotel lima juliet juliet';
$x .= 'juliet echo juliet delta lima echo lima lima';
$x .= 'hotel kilo delta delta india';
$x .= 'kilo lima hotel golf delta alpha juliet golf';
$x .= 'gamma india india india gamma hotel echo';
$x .= 'beta india foxtrot echo delta alpha';
$x .= 'hotel juliet beta';
$x .= 'alpha delta kilo juliet beta alpha beta foxtrot';
$x .= 'golf lima juliet alpha delta';
$x .= 'alpha hotel juliet foxtrot kilo echo gamma gamma';
$x .= 'echo gamma hotel gamma foxtrot beta';
$x .= 'gamma hotel echo alpha delta delta delta gamma alpha juliet beta beta';
$x .= 'lima alpha beta lima lima juliet beta foxtrot echo juliet';
$x .= 'gamma beta golf gamma gamma kilo';
$x .= 'golf gamma hotel beta hotel';
echo strlen($x);
