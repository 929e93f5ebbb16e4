<?php
$x = 'juliet foxtrot beta juliet beta kilo lima juliet echo kilo';
$x .= 'kilo alpha foxtrot gamma echo beta alpha delta foxtrot golf hotel';
$x .= 'echo echo hotel kilo gamma beta delta golf kilo alpha';
$x .= 'lima alpha golf golf juliet echo kilo alpha lima delta';
$x .= 'lima golf beta kilo kilo kilo golf juliet india hotel golf alpha';
$x .= 'alpha beta echo hotel gamma india';
$x .= 'kilo juliet golf alpha kilo';
$x .= 'lima foxtrot lima foxtrot foxtrot golf foxtrot india gamma';
echo strlen($x);
