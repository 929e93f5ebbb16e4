<?php
$x = 'gamma delta gamma golf hotel lima hotel juliet';
$x .= 'echo golf beta delta hotel lima alpha hotel beta beta hotel echo';
$x .= 'india kilo kilo foxtrot delta gamma';
$x .= 'delta india alpha hotel beta hotel golf beta golf kilo lima';
$x .= 'delta gamma hotel echo alpha';
$x .= 'gamma golf juliet india echo hotel beta hotel';
$x .= 'lima foxtrot kilo beta delta hotel kilo lima india echo';
$x .= 'delta lima foxtrot juliet juliet india golf';
$x .= 'juliet delta hotel alpha lima juliet';
$x .= 'echo hotel lima echo alpha gamma beta kilo foxtrot alpha';
$x .= 'alpha golf hotel beta alpha echo alpha lima juliet';
$x .= 'hotel golf india kilo foxtrot hotel';
$x .= 'juliet gamma foxtrot delta beta alpha';
$x .= 'india alpha juliet india juliet echo beta lima lima delta foxtrot';
$x .= 'india alpha delta kilo foxtrot golf juliet india beta kilo juliet';
$x .= 'golf echo juliet lima';
echo strlen($x);
