<?php
$x = 'foxtrot foxtrot beta beta hotel hotel foxtrot delta foxtrot';
$x .= 'foxtrot golf golf juliet beta golf hotel golf lima india foxtrot echo';
$x .= 'delta gamma delta gamma gamma alpha golf delta foxtrot kilo kilo alpha';
$x .= 'foxtrot india gamma juliet golf hotel india hotel kilo';
$x .= 'golf foxtrot juliet';
$x .= 'alpha lima beta gamma hotel foxtrot alpha hotel gamma india india alpha';
$x .= 'gamma beta echo kilo';
$x .= 'juliet alpha hotel gamma kilo echo golf india gamma hotel alpha hotel';
$x .= 'kilo india echo juliet';
$x .= 'alpha foxtrot beta';
$x .= 'delta juliet golf foxtrot juliet echo echo lima kilo echo juliet lima';
$x .= 'beta delta kilo';
$x .= 'delta lima beta kilo alpha foxtrot india';
$x .= 'golf golf echo delta echo foxtrot delta';
$x .= 'alpha lima foxtrot';
echo strlen($x);
