<?php
$x = 'alpha alpha hotel lima delta juliet delta lima echo kilo india';
$x .= 'delta beta gamma';
$x .= 'gamma beta echo golf beta gamma delta';
$x .= 'alpha golf kilo kilo gamma alpha foxtrot hotel';
$x .= 'gamma foxtrot lima lima gamma echo golf lima hotel juliet hotel foxtrot';
$x .= 'gamma india juliet gamma foxtrot';
$x .= 'lima beta foxtrot beta golf kilo kilo gamma';
$x .= 'echo india hotel india gamma hotel india hotel delta';
$x .= 'india delta alpha alpha hotel hotel lima juliet beta golf gamma echo';
$x .= 'beta india golf foxtrot echo india golf delta india alpha';
$x .= 'delta india echo alpha lima india echo foxtrot';
$x .= 'gamma lima beta echo india india kilo foxtrot kilo india gamma';
$x .= 'echo echo hotel kilo alpha golf beta delta lima gamma';
$x .= 'india beta lima golf foxtrot echo';
$x .= 'alpha lima juliet delta hotel beta golf gamma';
echo strlen($x);
