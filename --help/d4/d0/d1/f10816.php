<?php
$x = 'beta hotel echo india foxtrot';
$x .= 'india lima lima alpha kilo golf kilo india golf beta hotel';
$x .= 'foxtrot echo hotel hotel hotel hotel';
$x .= 'golf lima hotel kilo kilo';
$x .= 'echo echo foxtrot lima';
$x .= 'golf beta lima gamma alpha golf golf echo echo beta foxtrot';
$x .= 'kilo echo beta hotel india golf foxtrot india echo alpha alpha lima';
$x .= 'beta kilo gamma gamma foxtrot';
$x .= 'hotel juliet echo alpha lima juliet delta gamma india beta alpha hotel';
$x .= 'delta kilo alpha foxtrot beta lima golf india kilo';
$x .= 'gamma india gamma beta hotel juliet hotel alpha';
$x .= 'juliet hotel kilo golf delta echo alpha';
$x .= 'hotel gamma lima kilo';
$x .= 'kilo hotel lima';
$x .= 'delta india delta hotel hotel hotel beta juliet juliet echo';
$x .= 'delta india gamma lima india india juliet juliet kilo alpha delta';
$x .= 'kilo kilo beta hotel hotel gamma beta juliet beta hotel lima beta';
echo strlen($x);
