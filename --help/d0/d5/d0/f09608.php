<?php
$x = 'delta lima delta kilo';
$x .= 'kilo hotel foxtrot golf echo foxtrot golf alpha';
$x .= 'alpha echo alpha lima india';
$x .= 'gamma beta gamma foxtrot juliet lima lima foxtrot india lima india echo';
$x .= 'echo alpha lima foxtrot echo beta';
$x .= 'lima golf alpha lima gamma';
$x .= 'hotel lima alpha lima echo kilo alpha';
$x .= 'kilo gamma beta hotel';
$x .= 'hotel gamma juliet juliet echo kilo hotel hotel';
$x .= 'delta lima beta alpha alpha golf hotel golf gamma juliet';
$x .= 'india gamma juliet hotel golf india delta kilo golf';
echo strlen($x);
