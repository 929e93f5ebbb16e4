<?php
$x = 'golf delta india india delta beta juliet beta';
$x .= 'gamma foxtrot delta';
$x .= 'hotel foxtrot foxtrot echo lima india gamma beta foxtrot india';
$x .= 'foxtrot echo echo';
$x .= 'india hotel gamma delta echo';
$x .= 'delta gamma lima lima alpha gamma india gamma alpha hotel gamma';
$x .= 'echo delta beta gamma foxtrot hotel echo india';
$x .= 'alpha foxtrot juliet gamma lima india golf juliet juliet delta lima echo';
$x .= 'kilo hotel lima gamma golf lima foxtrot kilo hotel alpha delta lima';
$x .= 'echo lima delta india juliet echo gamma alpha lima';
$x .= 'alpha lima kilo gamma lima echo lima echo delta kilo';
$x .= 'gamma foxtrot lima golf gamma lima echo kilo echo foxtrot hotel';
echo strlen($x);
