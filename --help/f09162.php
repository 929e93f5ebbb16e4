<?php
$x = 'gamma echo golf echo';
$x .= 'alpha kilo foxtrot lima delta alpha echo beta';
$x .= 'golf lima delta india hotel kilo alpha india alpha foxtrot juliet hotel';
$x .= 'india golf lima beta india beta golf';
$x .= 'gamma golf delta golf alpha hotel hotel';
$x .= 'echo delta golf beta gamma alpha';
$x .= 'beta golf golf delta kilo hotel foxtrot';
$x .= 'delta beta lima lima india foxtrot foxtrot lima juliet beta gamma';
$x .= 'delta hotel hotel foxtrot echo gamma';
$x .= 'juliet juliet foxtrot gamma foxtrot delta india golf foxtrot hotel juliet india';
$x .= 'foxtrot india foxtrot alpha echo juliet hotel juliet hotel';
$x .= 'beta beta delta golf lima echo';
echo strlen($x);
