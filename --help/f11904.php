<?php
$x = 'echo golf golf echo juliet juliet echo golf foxtrot kilo';
$x .= 'kilo delta india delta india golf foxtrot';
$x .= 'gamma gamma juliet juliet gamma foxtrot juliet';
$x .= 'lima alpha golf alpha india alpha gamma alpha gamma delta';
$x .= 'beta india india alpha india gamma echo golf lima golf gamma hotel';
$x .= 'delta kilo india gamma foxtrot lima golf lima alpha alpha hotel beta';
$x .= 'juliet hotel gamma hotel foxtrot delta delta';
$x .= 'alpha foxtrot golf india';
$x .= 'foxtrot foxtrot juliet lima hotel alpha hotel beta beta alpha echo echo';
$x .= 'beta india hotel juliet lima';
$x .= 'golf foxtrot delta hotel echo golf';
$x .= 'juliet lima india golf';
$x .= 'india beta delta';
echo strlen($x);
