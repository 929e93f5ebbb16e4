<?php
$x = 'india beta beta';
$x .= 'beta alpha hotel';
$x .= 'hotel golf beta hotel india gamma foxtrot lima lima';
$x .= 'hotel beta india lima juliet echo';
$x .= 'hotel india foxtrot juliet alpha delta';
$x .= 'india kilo kilo';
$x .= 'golf delta india kilo golf india india hotel';
$x .= 'delta india lima beta foxtrot delta golf juliet alpha golf';
$x .= 'gamma juliet golf';
$x .= 'alpha kilo delta india juliet foxtrot echo';
$x .= 'foxtrot delta beta kilo lima alpha foxtrot beta';
$x .= 'india kilo alpha india lima alpha';
$x .= 'delta india india golf';
echo strlen($x);
