<?php
$x = 'delta lima foxtrot lima india delta';
$x .= 'golf juliet beta';
$x .= 'delta delta foxtrot golf juliet lima delta gamma';
$x .= 'india foxtrot delta';
$x .= 'kilo gamma lima hotel golf juliet india juliet alpha delta';
$x .= 'delta lima golf golf beta delta india lima beta';
$x .= 'gamma golf hotel';
$x .= 'golf juliet kilo juliet foxtrot alpha';
$x .= 'golf delta golf foxtrot kilo delta gamma delta';
$x .= 'foxtrot foxtrot beta beta juliet delta echo hotel golf lima beta lima';
$x .= 'gamma golf golf kilo lima';
$x .= 'india alpha gamma foxtrot india golf gamma';
$x .= 'india alpha echo';
$x .= 'lima delta delta beta golf india gamma lima kilo lima golf beta';
echo strlen($x);
