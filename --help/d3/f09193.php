<?php
$x = 'hotel echo lima india gamma india';
$x .= 'kilo lima juliet delta';
$x .= 'gamma golf foxtrot gamma foxtrot beta alpha india delta alpha hotel lima';
$x .= 'foxtrot golf echo';
$x .= 'alpha foxtrot hotel gamma delta gamma lima hotel gamma hotel kilo';
$x .= 'kilo beta beta delta';
$x .= 'alpha india juliet golf foxtrot foxtrot delta hotel';
$x .= 'golf alpha foxtrot kilo alpha beta kilo beta delta india juliet';
$x .= 'golf delta kilo';
$x .= 'juliet gamma gamma golf lima lima';
echo strlen($x);
