<?php
$x = 'echo kilo gamma';
$x .= 'lima lima foxtrot echo lima delta delta foxtrot delta';
$x .= 'india hotel beta beta foxtrot alpha beta delta lima golf echo hotel';
$x .= 'lima foxtrot beta beta gamma hotel hotel alpha beta juliet lima alpha';
$x .= 'hotel echo delta echo lima alpha kilo beta';
$x .= 'gamma echo alpha';
$x .= 'alpha india gamma';
$x .= 'lima lima hotel';
$x .= 'lima golf hotel kilo beta';
$x .= 'echo echo delta lima beta beta lima';
$x .= 'india gamma lima gamma foxtrot india kilo hotel kilo kilo';
$x .= 'kilo juliet india kilo echo';
$x .= 'golf echo lima hotel delta gamma gamma delta gamma echo lima';
$x .= 'golf lima delta delta india delta kilo india alpha';
$x .= 'gamma india juliet india hotel golf juliet kilo';
$x .= 'foxtrot kilo kilo golf golf foxtrot juliet hotel echo hotel';
$x .= 'echo gamma lima';
echo strlen($x);
