<?php
$x = 'alpha juliet hotel lima juliet gamma';
$x .= 'juliet india gamma gamma';
$x .= 'india delta alpha juliet';
$x .= 'kilo golf beta gamma golf beta delta delta';
$x .= 'foxtrot juliet kilo juliet hotel alpha lima foxtrot foxtrot beta delta beta';
$x .= 'echo india delta lima juliet lima india lima lima';
$x .= 'echo echo lima gamma';
$x .= 'gamma beta alpha beta gamma golf gamma hotel hotel juliet alpha';
$x .= 'golf foxtrot delta foxtrot india hotel juliet';
$x .= 'delta lima golf golf foxtrot india juliet gamma golf golf kilo alpha';
$x .= 'beta delta golf beta beta kilo echo gamma foxtrot alpha beta hotel';
$x .= 'beta golf foxtrot foxtrot india beta gamma beta';
$x .= 'foxtrot foxtrot gamma foxtrot kilo';
$x .= 'delta foxtrot juliet golf lima juliet gamma foxtrot foxtrot golf echo';
echo strlen($x);
