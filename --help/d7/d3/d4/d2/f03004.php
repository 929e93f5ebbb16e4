<?php
$x = 'alpha hotel hotel gamma gamma golf lima beta';
$x .= 'india hotel beta beta alpha gamma';
$x .= 'hotel lima beta lima kilo';
$x .= 'beta echo juliet kilo gamma golf alpha';
$x .= 'alpha juliet juliet lima';
$x .= 'alpha echo alpha golf beta beta india foxtrot hotel foxtrot';
$x .= 'lima hotel beta kilo alpha echo foxtrot beta';
$x .= 'juliet gamma india alpha';
$x .= 'india alpha alpha beta delta foxtrot juliet alpha alpha';
$x .= 'lima echo alpha hotel juliet kilo hotel beta hotel india kilo';
$x .= 'kilo lima golf beta echo';
$x .= 'hotel echo echo golf golf juliet india echo foxtrot alpha';
echo strlen($x);
