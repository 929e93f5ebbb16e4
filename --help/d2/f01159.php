<?php
$x = 'golf lima foxtrot golf lima';
$x .= 'gamma lima echo hotel hotel lima delta alpha alpha delta hotel';
$x .= 'foxtrot golf india echo echo lima hotel';
$x .= 'golf alpha lima hotel lima india india juliet hotel';
$x .= 'kilo juliet delta gamma echo kilo echo beta lima kilo';
$x .= 'foxtrot hotel india lima gamma gamma hotel beta kilo alpha india juliet';
$x .= 'alpha alpha india alpha foxtrot kilo lima';
$x .= 'alpha echo alpha india beta foxtrot lima foxtrot lima';
echo strlen($x);
