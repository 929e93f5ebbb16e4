<?php
$x = 'golf echo kilo alpha lima india beta foxtrot delta india';
$x .= 'hotel alpha golf kilo lima golf alpha';
$x .= 'lima juliet foxtrot india gamma';
$x .= 'golf gamma echo kilo';
$x .= 'india beta golf';
$x .= 'foxtrot hotel echo golf echo echo hotel gamma alpha kilo golf hotel';
$x .= 'juliet hotel golf delta hotel gamma';
$x .= 'foxtrot echo beta kilo hotel';
$x .= 'foxtrot lima echo alpha kilo gamma delta foxtrot beta juliet';
$x .= 'gamma gamma beta india gamma delta hotel lima delta foxtrot';
$x .= 'alpha beta alpha foxtrot';
$x .= 'kilo lima lima';
$x .= 'delta beta india golf golf';
$x .= 'lima golf lima gamma gamma golf india echo';
echo strlen($x);
