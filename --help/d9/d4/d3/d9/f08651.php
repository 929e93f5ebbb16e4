<?php
$x = 'delta kilo kilo';
$x .= 'beta lima golf india delta juliet juliet gamma';
$x .= 'golf kilo gamma echo echo hotel alpha alpha foxtrot lima delta kilo';
$x .= 'india lima echo gamma';
$x .= 'echo gamma hotel lima golf echo alpha gamma delta delta hotel';
$x .= 'lima india india beta echo hotel juliet delta';
$x .= 'golf kilo gamma juliet hotel';
$x .= 'india juliet gamma hotel alpha lima gamma echo';
$x .= 'alpha beta delta foxtrot kilo gamma golf beta';
$x .= 'alpha foxtrot india';
$x .= 'india lima india foxtrot beta gamma india beta delta hotel';
$x .= 'foxtrot india golf foxtrot';
$x .= 'foxtrot hotel beta juliet delta echo kilo gamma india delta beta gamma';
$x .= 'golf alpha hotel hotel golf juliet alpha echo gamma juliet juliet';
echo strlen($x);
