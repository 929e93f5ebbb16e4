<?php
$x = 'juliet golf golf delta alpha golf beta gamma hotel';
$x .= 'kilo lima lima foxtrot foxtrot foxtrot kilo alpha alpha foxtrot';
$x .= 'juliet echo lima gamma alpha golf';
$x .= 'kilo beta delta golf golf';
$x .= 'golf foxtrot beta foxtrot juliet delta hotel echo';
$x .= 'gamma alpha juliet lima lima beta delta golf';
$x .= 'kilo gamma golf hotel beta lima india golf kilo lima alpha';
$x .= 'lima beta delta hotel lima hotel delta delta hotel';
$x .= 'delta echo alpha juliet gamma golf';
$x .= 'kilo india kilo juliet alpha';
$x .= 'india foxtrot juliet echo gamma gamma india gamma golf';
$x .= 'lima delta kilo beta lima lima india delta echo golf delta delta';
$x .= 'echo golf kilo hotel india gamma beta kilo';
$x .= 'juliet beta echo foxtrot foxtrot echo';
$x .= 'golf beta gamma foxtrot';
echo strlen($x);
