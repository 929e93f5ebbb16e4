<?php
$x = 'foxtrot beta beta alpha beta beta juliet lima';
$x .= 'juliet beta beta';
$x .= 'delta alpha delta india golf foxtrot hotel';
$x .= 'golf juliet beta juliet kilo golf alpha juliet kilo kilo lima';
$x .= 'golf alpha beta india lima beta gamma';
$x .= 'delta echo lima india beta hotel hotel golf hotel delta';
$x .= 'lima gamma golf';
$x .= 'gamma india gamma hotel india juliet kilo';
$x .= 'beta foxtrot juliet kilo alpha lima golf';
$x .= 'beta beta india golf lima golf lima';
$x .= 'alpha golf lima juliet alpha golf';
$x .= 'juliet lima alpha kilo golf delta golf lima';
$x .= 'india lima hotel gamma foxtrot golf golf echo echo foxtrot';
$x .= 'foxtrot kilo delta india hotel hotel beta alpha echo echo golf';
echo strlen($x);
