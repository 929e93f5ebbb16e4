<?php
$x = 'echo india echo foxtrot hotel beta gamma lima kilo';
$x .= 'golf foxtrot alpha lima beta india kilo lima';
$x .= 'hotel lima gamma alpha foxtrot hotel golf alpha golf';
$x .= 'beta alpha foxtrot';
$x .= 'delta alpha echo alpha india foxtrot foxtrot hotel gamma india foxtrot gamma';
$x .= 'beta golf delta juliet gamma delta hotel gamma delta';
$x .= 'kilo golf alpha lima';
$x .= 'foxtrot india hotel foxtrot';
$x .= 'beta delta india beta hotel echo lima juliet gamma gamma';
$x .= 'lima hotel golf golf';
$x .= 'juliet foxtrot golf india echo echo golf lima foxtrot foxtrot';
$x .= 'foxtrot gamma delta delta lima india juliet';
$x .= 'delta hotel hotel golf golf golf hotel juliet';
echo strlen($x);
