<?php
$x = 'hotel kilo juliet delta golf beta foxtrot echo lima';
$x .= 'gamma beta beta golf lima juliet lima golf gamma juliet gamma';
$x .= 'delta india kilo golf golf foxtrot beta lima echo';
$x .= 'golf juliet golf golf beta lima beta beta';
$x .= 'foxtrot delta delta golf gamma';
$x .= 'alpha golf kilo kilo lima alpha';
$x .= 'golf juliet india';
$x .= 'delta india foxtrot lima gamma kilo gamma lima alpha lima lima india';
$x .= 'juliet beta beta lima beta';
$x .= 'echo beta alpha lima lima kilo lima foxtrot hotel golf echo golf';
echo strlen($x);
