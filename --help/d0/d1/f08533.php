<?php
$x = 'alpha alpha beta golf echo gamma';
$x .= 'kilo juliet delta kilo hotel delta echo lima juliet delta alpha golf';
$x .= 'gamma lima delta gamma echo';
$x .= 'lima hotel gamma foxtrot';
$x .= 'juliet india beta juliet delta hotel hotel echo india gamma';
$x .= 'hotel echo echo gamma india juliet india foxtrot hotel foxtrot golf';
$x .= 'india delta juliet echo echo kilo golf india hotel foxtrot';
$x .= 'hotel foxtrot golf beta alpha india hotel india delta lima';
$x .= 'gamma foxtrot beta alpha alpha';
$x .= 'juliet india delta golf echo';
$x .= 'alpha kilo lima';
$x .= 'delta lima golf beta foxtrot echo golf';
$x .= 'lima foxtrot golf kilo kilo delta foxtrot foxtrot alpha beta delta';
$x .= 'alpha echo golf';
$x .= 'alpha gamma juliet lima lima';
echo strlen($x);
