<?php
$x = 'hotel gamma beta echo foxtrot echo beta hotel beta kilo';
$x .= 'india india juliet juliet';
$x .= 'hotel kilo beta foxtrot kilo kilo lima';
$x .= 'delta gamma juliet hotel beta alpha beta echo gamma golf gamma';
$x .= 'foxtrot alpha juliet gamma alpha echo alpha kilo lima foxtrot foxtrot';
$x .= 'gamma golf golf golf golf delta foxtrot';
$x .= 'juliet gamma alpha gamma alpha echo foxtrot hotel gamma';
$x .= 'delta gamma echo foxtrot golf echo alpha lima delta';
$x .= 'kilo kilo golf delta delta alpha india lima';
$x .= 'gamma alpha lima kilo alpha india india gamma juliet delta delta';
$x .= 'foxtrot alpha golf foxtrot hotel india hotel lima alpha foxtrot';
$x .= 'beta hotel juliet india hotel';
echo strlen($x);
