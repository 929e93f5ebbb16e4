<?php
$x = 'echo foxtrot gamma beta beta';
$x .= 'foxtrot beta gamma beta kilo hotel foxtrot gamma golf golf';
$x .= 'juliet juliet delta delta beta golf delta lima foxtrot india';
$x .= 'golf delta golf golf gamma hotel gamma echo';
$x .= 'hotel delta india india beta foxtrot delta lima';
$x .= 'golf echo kilo echo echo';
$x .= 'gamma india juliet gamma gamma delta india hotel echo kilo alpha echo';
$x .= 'foxtrot gamma lima beta hotel echo echo hotel lima gamma india';
$x .= 'golf kilo beta beta lima alpha beta beta alpha echo';
$x .= 'beta juliet foxtrot delta kilo lima india gamma';
$x .= 'echo india alpha';
$x .= 'india beta alpha juliet echo juliet golf golf juliet juliet alpha lima';
$x .= 'alpha gamma golf hotel delta lima golf delta juliet india echo foxtrot';
$x .= 'delta hotel india gamma';
$x .= 'kilo juliet golf foxtrot kilo alpha foxtrot gamma gamma';
$x .= 'echo juliet india hotel echo kilo kilo beta kilo';
echo strlen($x);
