<?php
$x = 'juliet alpha beta alpha kilo echo lima lima hotel';
$x .= 'juliet gamma beta foxtrot lima golf';
$x .= 'alpha golf india golf gamma juliet echo lima';
$x .= 'golf hotel foxtrot kilo alpha kilo india';
$x .= 'alpha echo alpha foxtrot echo india';
$x .= 'lima hotel hotel india juliet foxtrot hotel india lima delta juliet foxtrot';
$x .= 'lima lima foxtrot golf gamma hotel echo kilo india india';
$x .= 'foxtrot hotel gamma delta india foxtrot gamma india juliet lima foxtrot';
$x .= 'hotel gamma alpha alpha echo';
$x .= 'lima echo beta delta india beta beta hotel kilo hotel gamma hotel';
$x .= 'hotel golf golf india kilo gamma foxtrot golf echo golf delta foxtrot';
$x .= 'kilo gamma juliet juliet india beta gamma golf india echo';
echo strlen($x);
