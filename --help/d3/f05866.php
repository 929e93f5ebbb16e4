<?php
$x = 'beta echo echo foxtrot kilo delta echo echo echo';
$x .= 'beta delta gamma foxtrot juliet delta';
$x .= 'delta delta india lima hotel';
$x .= 'india golf golf foxtrot beta beta';
$x .= 'beta golf hotel echo hotel kilo lima delta';
$x .= 'gamma golf beta';
$x .= 'kilo hotel alpha lima echo india alpha beta lima golf echo india';
$x .= 'beta foxtrot foxtrot golf golf';
echo strlen($x);
