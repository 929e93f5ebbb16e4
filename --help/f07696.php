<?php
$x = 'hotel gamma echo';
$x .= 'kilo foxtrot beta lima hotel golf golf';
$x .= 'delta echo delta echo alpha beta delta gamma juliet india gamma';
$x .= 'gamma india alpha hotel kilo alpha';
$x .= 'golf india alpha lima lima hotel delta juliet kilo kilo';
$x .= 'hotel golf hotel kilo golf hotel';
$x .= 'kilo gamma foxtrot kilo alpha alpha india hotel';
$x .= 'delta delta delta gamma gamma echo echo juliet beta golf';
$x .= 'echo hotel gamma';
$x .= 'hotel lima hotel kilo golf echo foxtrot kilo kilo golf kilo';
$x .= 'delta juliet beta india alpha foxtrot delta juliet alpha echo lima';
$x .= 'delta alpha beta hotel lima gamma alpha';
$x .= 'foxtrot golf delta lima golf india hotel';
$x .= 'india gamma india';
$x .= 'india delta kilo alpha echo india alpha beta hotel alpha echo lima';
$x .= 'foxtrot delta lima india india gamma golf gamma juliet gamma india kilo';
$x .= 'india echo lima india echo';
echo strlen($x);
