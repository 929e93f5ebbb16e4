<?php
$x = 'gamma echo foxtrot';
$x .= 'delta hotel india kilo delta';
$x .= 'gamma hotel alpha golf';
$x .= 'foxtrot india beta';
$x .= 'hotel alpha hotel';
$x .= 'hotel lima juliet alpha juliet';
$x .= 'echo echo beta alpha juliet juliet echo golf';
$x .= 'delta golf golf';
$x .= 'gamma lima lima hotel kilo juliet juliet gamma india lima';
$x .= 'golf gamma juliet lima';
$x .= 'alpha delta foxtrot india foxtrot foxtrot hotel echo';
$x .= 'juliet india golf golf';
$x .= 'lima india gamma foxtrot india';
echo strlen($x);
