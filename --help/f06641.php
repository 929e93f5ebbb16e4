<?php
$x = 'alpha beta foxtrot beta gamma gamma golf alpha india';
$x .= 'juliet beta beta golf';
$x .= 'beta golf alpha juliet echo echo beta lima delta kilo echo beta';
$x .= 'beta beta golf delta kilo lima delta beta beta alpha gamma foxtrot';
$x .= 'juliet delta echo gamma india delta beta hotel beta alpha alpha';
$x .= 'delta kilo beta alpha delta echo hotel foxtrot foxtrot';
$x .= 'gamma golf gamma foxtrot foxtrot';
$x .= 'alpha kilo alpha gamma golf kilo beta';
$x .= 'delta foxtrot hotel hotel alpha';
$x .= 'india alpha foxtrot juliet golf echo';
$x .= 'india delta delta beta echo golf foxtrot echo alpha hotel beta delta';
echo strlen($x);
