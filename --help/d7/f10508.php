<?php
$x = 'delta india beta foxtrot delta beta';
$x .= 'gamma hotel kilo alpha beta juliet beta';
$x .= 'hotel hotel lima india lima kilo alpha foxtrot india beta';
$x .= 'juliet india foxtrot kilo alpha india alpha golf golf echo';
$x .= 'kilo foxtrot delta foxtrot echo golf india alpha';
$x .= 'india beta juliet juliet delta india beta beta';
$x .= 'lima alpha gamma kilo gamma kilo foxtrot lima kilo golf beta';
$x .= 'delta delta beta delta juliet lima beta';
$x .= 'foxtrot gamma golf lima echo hotel';
$x .= 'delta foxtrot delta';
$x .= 'alpha foxtrot juliet juliet';
echo strlen($x);
