<?php
$x = 'gamma golf hotel lima alpha beta';
$x .= 'india echo delta delta foxtrot echo juliet';
$x .= 'delta india golf golf alpha gamma alpha golf lima';
$x .= 'golf juliet beta';
$x .= 'lima delta kilo alpha juliet echo';
$x .= 'alpha kilo hotel lima juliet india india beta lima kilo';
$x .= 'beta delta golf golf lima echo hotel india lima';
$x .= 'india gamma india alpha';
$x .= 'alpha foxtrot kilo juliet kilo echo lima beta hotel';
$x .= 'golf india alpha';
$x .= 'beta hotel india beta hotel india';
$x .= 'golf india beta echo delta echo hotel';
$x .= 'juliet alpha alpha kilo gamma foxtrot';
$x .= 'golf foxtrot juliet beta beta juliet';
echo strlen($x);
