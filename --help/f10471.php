<?php
$x = 'alpha india beta delta delta hotel juliet hotel';
$x .= 'alpha gamma foxtrot kilo juliet';
$x .= 'alpha beta juliet juliet kilo kilo';
$x .= 'delta foxtrot foxtrot lima hotel lima hotel lima';
$x .= 'echo golf echo juliet alpha hotel gamma juliet beta gamma';
$x .= 'foxtrot india foxtrot kilo kilo kilo';
$x .= 'alpha juliet kilo echo alpha india lima hotel beta delta';
$x .= 'india golf hotel beta india delta foxtrot hotel';
$x .= 'hotel foxtrot alpha alpha kilo';
$x .= 'beta kilo kilo delta echo alpha kilo';
$x .= 'hotel foxtrot india hotel gamma beta lima';
echo strlen($x);
