<?php
$x = 'gamma juliet india india';
$x .= 'alpha lima alpha beta delta echo echo foxtrot alpha beta beta';
$x .= 'lima delta foxtrot foxtrot';
$x .= 'golf hotel golf golf gamma foxtrot alpha echo alpha golf golf hotel';
$x .= 'gamma foxtrot golf kilo foxtrot golf gamma hotel';
$x .= 'beta beta gamma gamma';
$x .= 'kilo foxtrot delta echo alpha golf golf foxtrot lima lima';
$x .= 'golf hotel golf juliet golf alpha lima juliet';
$x .= 'juliet india lima gamma foxtrot alpha';
$x .= 'foxtrot beta juliet foxtrot hotel hotel delta juliet india gamma gamma beta';
$x .= 'lima india lima kilo india lima golf hotel foxtrot golf juliet golf';
$x .= 'india beta lima kilo lima delta hotel golf golf alpha india alpha';
$x .= 'kilo foxtrot kilo echo alpha juliet foxtrot golf';
$x .= 'india lima lima beta lima';
$x .= 'lima lima lima lima india echo';
$x .= 'hotel gamma foxtrot';
echo strlen($x);
