<?php
$x = 'gamma juliet india gamma juliet lima echo gamma lima india';
$x .= 'delta juliet lima foxtrot beta foxtrot golf';
$x .= 'golf beta beta kilo hotel lima echo';
$x .= 'india delta foxtrot golf beta delta india india hotel juliet lima alpha';
$x .= 'lima lima beta echo hotel echo echo kilo hotel lima';
$x .= 'golf echo india hotel alpha delta delta golf india alpha foxtrot echo';
$x .= 'hotel delta gamma';
$x .= 'gamma gamma foxtrot';
$x .= 'kilo echo beta india gamma beta juliet kilo lima beta gamma alpha';
$x .= 'india foxtrot india beta lima lima kilo delta kilo foxtrot';
$x .= 'golf juliet beta alpha delta';
$x .= 'golf juliet india hotel lima india hotel juliet alpha kilo kilo';
$x .= 'golf lima hotel lima golf foxtrot golf echo hotel';
$x .= 'kilo juliet delta india juliet';
$x .= 'delta hotel alpha echo kilo echo gamma hotel lima lima delta';
$x .= 'india alpha golf golf';
$x .= 'gamma foxtrot beta beta alpha golf beta echo echo foxtrot';
echo strlen($x);
