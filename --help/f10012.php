<?php
$x = 'alpha delta beta alpha gamma';
$x .= 'delta lima golf hotel';
$x .= 'alpha hotel alpha foxtrot echo delta kilo kilo foxtrot';
$x .= 'hotel foxtrot beta hotel kilo hotel echo';
$x .= 'delta kilo delta golf';
$x .= 'lima hotel gamma golf beta';
$x .= 'echo india hotel lima beta golf hotel echo';
$x .= 'lima golf lima beta beta gamma foxtrot golf echo india';
$x .= 'delta golf lima lima kilo golf';
$x .= 'juliet juliet india india india beta alpha echo';
$x .= 'echo beta hotel lima kilo kilo alpha lima india juliet delta';
$x .= 'golf golf kilo gamma echo india echo lima delta echo golf lima';
$x .= 'lima delta kilo foxtrot';
$x .= 'hotel echo golf india golf kilo kilo';
$x .= 'juliet delta lima foxtrot hotel lima golf delta india lima juliet';
$x .= 'lima alpha beta echo hotel golf foxtrot delta alpha golf';
$x .= 'golf echo juliet kilo foxtrot';
echo strlen($x);
