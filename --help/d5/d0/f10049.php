<?php
$x = 'foxtrot juliet beta lima juliet alpha alpha lima hotel juliet';
$x .= 'juliet beta lima echo lima echo gamma lima echo';
$x .= 'hotel delta kilo gamma gamma beta echo delta beta hotel';
$x .= 'beta echo kilo kilo hotel india golf lima india alpha beta alpha';
$x .= 'beta alpha foxtrot golf foxtrot foxtrot echo beta delta delta delta kilo';
$x .= 'golf echo alpha beta beta golf';
$x .= 'echo hotel lima lima echo foxtrot kilo';
$x .= 'golf kilo alpha lima juliet lima hotel lima delta';
$x .= 'golf echo echo lima echo';
$x .= 'hotel golf kilo india alpha';
$x .= 'india beta india hotel delta alpha foxtrot';
$x .= 'delta gamma golf golf golf lima kilo beta';
$x .= 'lima beta gamma';
$x .= 'kilo foxtrot alpha';
echo strlen($x);
