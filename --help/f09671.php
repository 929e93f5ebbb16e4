<?php
$x = 'juliet gamma gamma lima juliet foxtrot kilo golf';
$x .= 'foxtrot foxtrot hotel echo lima gamma lima lima';
$x .= 'golf golf juliet foxtrot';
$x .= 'india foxtrot alpha lima delta golf delta alpha';
$x .= 'juliet india delta';
$x .= 'india gamma alpha lima lima gamma lima hotel golf gamma foxtrot';
$x .= 'delta india kilo alpha india gamma alpha hotel gamma juliet';
$x .= 'golf india alpha hotel india lima delta hotel juliet alpha india kilo';
$x .= 'alpha golf foxtrot beta golf gamma foxtrot juliet';
echo strlen($x);
