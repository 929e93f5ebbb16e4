<?php
$x = 'delta juliet lima foxtrot beta gamma echo';
$x .= 'lima beta hotel alpha beta delta hotel lima lima';
$x .= 'delta golf delta echo';
$x .= 'lima india juliet delta foxtrot alpha india juliet';
$x .= 'india foxtrot echo golf beta golf kilo hotel';
$x .= 'beta alpha hotel golf echo foxtrot juliet';
$x .= 'juliet beta india alpha foxtrot';
$x .= 'alpha india kilo hotel india hotel alpha hotel foxtrot alpha';
$x .= 'india india alpha delta alpha juliet echo alpha';
$x .= 'beta juliet delta beta foxtrot hotel beta echo golf';
echo strlen($x);
