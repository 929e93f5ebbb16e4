<?php
$x = 'beta hotel india india juliet kilo kilo juliet gamma kilo india gamma';
$x .= 'beta alpha gamma alpha hotel lima alpha echo lima echo';
$x .= 'lima juliet echo gamma kilo alpha echo lima beta';
$x .= 'golf kilo beta gamma delta beta juliet';
$x .= 'beta hotel alpha delta beta hotel india lima alpha';
$x .= 'delta gamma beta india golf gamma';
$x .= 'india beta alpha beta delta india beta juliet golf india';
$x .= 'kilo india gamma gamma delta echo echo india echo delta beta';
$x .= 'golf juliet kilo hotel golf lima hotel';
$x .= 'delta foxtrot golf delta lima foxtrot';
$x .= 'juliet kilo echo echo india alpha';
$x .= 'echo foxtrot beta foxtrot golf foxtrot india hotel echo golf';
echo strlen($x);
